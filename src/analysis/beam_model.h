// The beam model: per element (0 left cantilever, 1..5 spans, 6 right
// cantilever) its design length, effective bending stiffness and
// characteristic resistances, from the cross-section analysis at the
// element's length. Support s = 0..n joins elements s and s + 1, except that
// support n joins span n and element 6.
#pragma once

#include <array>
#include <cstdint>

// Values of an element that does not exist: stiff and strong enough never to
// govern.
inline constexpr float kAbsentStiffness = 1e12f;           // N·mm²
inline constexpr float kAbsentMomentResistance = 1e8f;     // N·mm
inline constexpr float kAbsentShearResistance = 999999.0f; // N

struct BeamModelRecord {
  float EffectiveLengthFactor = 0;  // of span 1: 1.0 for a single span, else 0.8
  std::array<std::int32_t, 7> DesignLength{};         // mm, multiples of 100
  std::array<std::int32_t, 6> TruncatedSpanLength{};  // [1..5], mm
  std::array<float, 7> BendingStiffness{};     // N·mm²
  std::array<float, 7> MomentResistancePos{};  // N·mm
  std::array<float, 7> MomentResistanceNeg{};  // N·mm, negative
  std::array<float, 7> ShearResistance{};      // N
  std::array<float, 6> SpanBendingStiffness{}; // [1..5], N·mm² at the truncated length
  std::array<float, 6> SupportMinStiffness{};  // [0..5]
  // [e] element e, [6 + k] span k at its truncated length; mm.
  std::array<std::int32_t, 12> ReportLengthActual{};
  std::array<std::int32_t, 12> ReportLengthDesign{};
  // Per support s: [3s] sagging (N·mm), [3s + 1] hogging (N·mm), [3s + 2]
  // shear (N) resistance, the weaker of the two elements that meet there.
  std::array<std::int32_t, 18> ReportResistance{};
};
inline BeamModelRecord BeamModel;

// The cross-section analysis as the beam model drives it. `Analyse` runs the
// gamma method, the stress factors and the resistances for a span column at
// its effective length (m); `Flip` turns the layered section upside down (a
// second call restores it). The program runs the cross-section analysis
// itself; tests put a recording double in its place, and an empty
// SectionAnalysis brings the real one back.
struct SectionAnalysis {
  void (*Analyse)(int column, float effectiveLength) = nullptr;
  void (*Flip)() = nullptr;
};
void SetSectionAnalysis(SectionAnalysis analysis);

// Builds BeamModel from StaticSystem and the loaded cross-section: design
// and truncated lengths, one analysis per present element and per present
// span, and the report lengths and resistances. Leaves the section the right
// way up, and in GammaMethodStatus the warnings of this calculation alone.
void ComputeSpanSections();

// a when a >= b, else b.
float PickMax(float a, float b);
// a when a < b, else b.
float PickMin(float a, float b);

// Results of the serviceability checks that the result panel, the deflection
// diagram and the report read. Element index e: 0 left cantilever, 1..5
// spans, 6 right cantilever; variant v = 1..5; check c = 1..3. Deflections
// in mm, positive downward.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "analysis/design_envelope.h"

// The deflection variants 1..5 and the deflection checks 1..3.
inline constexpr int kFirstDeflectionVariant = 1;
inline constexpr int kLastDeflectionVariant = 5;
inline constexpr int kFirstDeflectionCheck = 1;
inline constexpr int kLastDeflectionCheck = 3;

struct ServiceabilityResultsRecord {
  std::int32_t StepCount = 0;  // steps of the deflection walk over the total length
  // Per variant, W+ and W- of every point from the left end of the first
  // walked element to the last, then of the right cantilever's free end
  // when there is one; live only until ClearDeflectionEnvelope.
  std::array<EnvelopeList, 6> DeflectionMax;
  std::array<EnvelopeList, 6> DeflectionMin;
  std::array<EnvelopeExtremes, 6> VariantExtremes{};
  std::array<float, 6> DiagramScale{};  // diagram pixels per mm
  // [e][v]: largest deflection magnitude of variant v on element e, >= 0.
  std::array<std::array<float, 6>, 7> ElementExtremes{};
  // [c][e]: deflection of element e in check c, >= 0; 0 in fire design.
  std::array<std::array<float, 7>, 4> ElementCheckW{};
  std::array<float, 4> MaxCheckW{};
  std::array<float, 4> GoverningW{};
  std::array<float, 4> GoverningLength{};  // mm
  // Phrase of the governing element; kept from an earlier pass while no
  // element governs.
  std::array<std::string, 4> GoverningElementText;
};
inline ServiceabilityResultsRecord ServiceabilityResults;

// Unit-impulse velocity response of one span: the number of first-order
// modes up to 40 Hz, the velocity v and its limit, m/(N·s²).
struct VelocityResponse {
  float ModesTo40Hz = 0;
  float Velocity = 0;
  float Limit = 0;
};

// Length (mm), mass (kg/m) and limit b of the governing span, each rounded to
// a whole number.
struct GoverningSpanValues {
  std::int32_t Length = 0;
  std::int32_t Mass = 0;
  std::int32_t BLimit = 0;
};

// Where a verdict's text writes its number, and the number written there:
// its value and decimals. A place too narrow for the whole text writes the
// number shorter there.
struct VerdictNumberPlace {
  std::size_t At = 0;      // bytes into the text
  std::size_t Length = 0;  // bytes; 0 for a text without a number
  float Value = 0;
  std::int32_t Decimals = 0;
};

// Results of the floor-vibration check; span index k = 1..5.
struct VibrationResultsRecord {
  // The 6,0 mm rule.
  std::array<float, 9> SupportMoment6mm{};  // [1..8] span ends, N·mm
  std::array<float, 6> MidspanW{};          // mm
  float GoverningMidspanW = 0;              // mm
  // The check after EN 1995-1-1.
  std::int32_t LongestSpan = 0;             // mm
  std::array<float, 6> UnitLoadW{};         // mm/kN
  std::array<float, 6> BLimit{};
  std::array<float, 6> Mass{};              // kg/m
  float FrequencyFactor = 0;
  std::array<float, 6> Frequency{};         // Hz
  std::array<VelocityResponse, 6> SpanVelocity{};
  // The first span whose permanent loads leave no mass, so that it has no
  // frequency (not a number); 0 when every span has one.
  std::int32_t FirstSpanWithoutMass = 0;
  float MinFrequency = 0;                   // Hz; not a number with a span without frequency
  GoverningSpanValues GoverningSpan;
  VelocityResponse GoverningVelocity;
  // The stiffness criterion w/F <= a is not evaluated: nothing writes this
  // value, so it keeps its start value 0 and the criterion always holds.
  std::int32_t UnitLoadCheck = 0;
  std::int32_t Verdict = 0;  // 0 passed, 2 failed
  std::string VerdictText;   // in the current language; empty without a check
  VerdictNumberPlace VerdictNumber;  // the deflection (DIN) or frequency (EN) it writes
  std::int32_t CheckRun = 0; // 1 once a check set the verdict, 0 when cleared
};
inline VibrationResultsRecord VibrationResults;

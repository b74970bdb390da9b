// Closed-form elastic deflection lines of the solved load cases. Each line
// is that of the element as a simple span between its end moments (a span),
// or as a beam fixed at its support that turns with the neighbouring span
// (a cantilever), plus its own loads.
//
// A walk evaluates the lines at thousands of points for each of several
// factor sets, so they come in three steps: the constants of an element
// (once per element), the factor-free curves at a point (once per point)
// and the factored deflection (once per point and factor set). The steps
// form every value in the same operations and order as one expression would.
#pragma once

#include <array>

#include "analysis/design_combinations.h"

// Constants of load case k's own curve on a span, from its end moments
// M_l, M_r and its loads q, F at a (b = l − a).
struct SpanCurve {
  double Slope = 0;       // (M_l/3 + M_r/6)·l, N·mm
  double LeftMoment = 0;  // M_l, N·mm
  double MomentRise = 0;  // M_r − M_l, N·mm
  double LineLoad = 0;    // q·l⁴/24, N·mm³
  double F = 0;           // N; 0 without a point load
  double A = 0;           // mm from the left support
  double LeftPart = 0;    // F·b·l²/6, N·mm²
  double LeftShape = 0;   // 1 − (b/l)²
  double RightPart = 0;   // F·a·l²/6, N·mm²
  double RightShape = 0;  // 1 − (a/l)²
};

// Constants of load case k's own curve on a cantilever.
struct CantileverCurve {
  double LineLoad = 0;  // q·l⁴/24, N·mm³
  double F = 0;         // N; 0 without a point load
  double A = 0;         // mm from the element's left end
  double PointPart = 0; // F·l³/6, N·mm³
  double Ratio = 0;     // (l − a)/l on the left cantilever, a/l on the right
};

// The constants of element e (0..6) for the seventeen cases [1..17]: each
// case's curve and, on a cantilever, the rotation of the neighbouring span's
// end that turns it (0 on a span).
struct ElementLines {
  int Element = 0;
  float Length = 0;   // mm
  double EI = 0;      // N·mm²
  std::array<SpanCurve, 18> Span{};
  std::array<CantileverCurve, 18> Cantilever{};
  CaseEffects Rotation{};  // rad, positive where it lifts the cantilever
};

// Reads StaticSystem, LoadInput, LoadCaseResults and BeamModel.BendingStiffness.
ElementLines ElementLinesOf(int e);

// At x (mm from the element's left end; the left cantilever's free end):
// the curves EI·w_own of the seventeen cases [1..17], N·mm³.
CaseEffects CaseCurvesAt(const ElementLines& lines, float x);

// The multipliers of one factor set on one element: γ_k/EI on the curve and
// −γ_k·φ_k on the lever arm of the turning cantilever, [1..17].
struct CaseMultipliers {
  CaseEffects OverEI{};
  CaseEffects Turn{};
};
// factors[k] = γ_k, the factor of case k.
CaseMultipliers CaseMultipliersOf(const ElementLines& lines, const std::array<float, 18>& factors);

// One point of the envelope: the case deflections at x as 4-byte floats (mm,
// downward positive), superposed as the design envelopes superpose their
// terms. w = γ/EI·C on a span, −γ·φ·u + γ/EI·C on a cantilever, with u the
// distance from its support; curves from CaseCurvesAt at the same x.
EnvelopePoint DeflectionPoint(const ElementLines& lines, const CaseMultipliers& multipliers,
                              const CaseEffects& curves, float x);

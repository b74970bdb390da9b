#include "serviceability/deflection_lines.h"

#include <algorithm>

#include "analysis/beam_model.h"
#include "analysis/load_case_results.h"
#include "input/design_input.h"

namespace {

// The loads of one case on one element: a line load q (N/mm) and a point
// load F (N) at a (mm from the element's left end).
struct ElementLoads {
  double q = 0;
  double F = 0;
  double a = 0;
};

ElementLoads LoadsOn(int k, int e) {
  ElementLoads loads;
  if (k == 1) {
    loads.q = LoadCaseResults.PermanentLineLoad[e];
  } else if (k == 2) {
    loads.F = LoadInput.PointDead[e];
    loads.a = LoadInput.PointDeadPos[e];
  } else if (k == 3) {
    loads.q = LoadInput.SnowLoad;
  } else if (k <= kLastImposedLineCase) {
    loads.q = LoadCaseResults.LoadVector[k][e];
  } else {
    const PointLoad& load = LoadCaseResults.PointLoadVector[k][e];
    loads.F = load.Force;
    loads.a = load.Position;
  }
  return loads;
}

// End moments of span j in case k, N·mm, hogging negative: the right end of
// the last span carries the right cantilever's moment, any other right end
// the moment of its inner support.
struct EndMoments {
  double left = 0;
  double right = 0;
};

EndMoments SpanEndMoments(int k, int j) {
  const LoadCaseResult& result = LoadCaseResults.Case[k];
  const auto& IS = StaticSystem.InnerSupport;
  const auto& SC = StaticSystem.SpanCountIs;
  EndMoments m;
  m.left = j == 1 ? result.CantileverMomentLeft : result.SupportMoment[j - 2];
  m.right = SC[j] * static_cast<double>(result.CantileverMomentRight);
  if (j <= kLastInnerSupport) m.right += IS[j] * static_cast<double>(result.SupportMoment[j - 1]);
  return m;
}

// Rotation of span j's end in case k, positive where it lifts a cantilever
// attached there: at its left end (toward the left cantilever) or at its
// right end (toward the right cantilever). Every length is span j's own.
// φ = l/(6EI)·(q·l²/4 + 2M_l + M_r + F·a·(l − a)·(2l − a)/l²) at the left end,
// l/(6EI)·(q·l²/4 + M_l + 2M_r + F·a·(l − a)·(l + a)/l²) at the right end; rad.
double SpanEndRotation(int k, int j, bool atLeftEnd) {
  const double l = StaticSystem.Length[j];
  const EndMoments m = SpanEndMoments(k, j);
  const ElementLoads loads = LoadsOn(k, j);
  const double a = loads.a;
  double sum = loads.q * l * l / 4.0;
  if (atLeftEnd)
    sum += 2.0 * m.left + m.right + loads.F * a * (l - a) * (2.0 * l - a) / (l * l);
  else
    sum += m.left + 2.0 * m.right + loads.F * a * (l - a) * (l + a) / (l * l);
  return l / (6.0 * BeamModel.BendingStiffness[j]) * sum;
}

// Span j, x from its left support: the simple span under its end moments,
// its line load and its point load, times EI.
// EI·w = (M_l/3 + M_r/6)·l·x − M_l·x²/2 − (M_r − M_l)·x³/(6l) + q·l⁴/24·(ξ⁴ − 2ξ³ + ξ)
//        + F·b·l²/6·ξ·(1 − (b/l)² − ξ²) for x ≤ a (mirrored beyond), N·mm³.
SpanCurve SpanCurveOf(int k, int j) {
  const double l = StaticSystem.Length[j];
  const EndMoments m = SpanEndMoments(k, j);
  const ElementLoads loads = LoadsOn(k, j);
  SpanCurve curve;
  curve.Slope = (m.left / 3.0 + m.right / 6.0) * l;
  curve.LeftMoment = m.left;
  curve.MomentRise = m.right - m.left;
  curve.LineLoad = loads.q * l * l * l * l / 24.0;
  curve.F = loads.F;
  curve.A = loads.a;
  const double a = loads.a;
  const double b = l - a;
  curve.LeftPart = loads.F * b * l * l / 6.0;
  curve.LeftShape = 1.0 - (b / l) * (b / l);
  curve.RightPart = loads.F * a * l * l / 6.0;
  curve.RightShape = 1.0 - (a / l) * (a / l);
  return curve;
}

double SpanCurveTimesEI(const SpanCurve& curve, double l, double x) {
  const double xi = x / l;
  double value = curve.Slope * x - curve.LeftMoment * x * x / 2.0 - curve.MomentRise * x * x * x / (6.0 * l);
  value += curve.LineLoad * (xi * xi * xi * xi - 2.0 * xi * xi * xi + xi);
  if (curve.F != 0.0) {
    if (x <= curve.A)
      value += curve.LeftPart * xi * (curve.LeftShape - xi * xi);
    else
      value += curve.RightPart * (1.0 - xi) * (curve.RightShape - (1.0 - xi) * (1.0 - xi));
  }
  return value;
}

// Left cantilever, x from its free end: its own loads on a beam fixed at
// support A, times EI.
// EI·w = q·l⁴/24·(ξ⁴ − 4ξ + 3) + F·l³/6·(3u²b − u³ + c³·[x ≤ a]), N·mm³.
// Right cantilever, x from the last support, times EI.
// EI·w = q·l⁴/24·(ξ⁴ − 4ξ³ + 6ξ²) + F·l³/6·(3ξ²·a/l − ξ³ + c³·[x ≥ a]), N·mm³.
CantileverCurve CantileverCurveOf(int k, int e) {
  const double l = StaticSystem.Length[e];
  const ElementLoads loads = LoadsOn(k, e);
  CantileverCurve curve;
  curve.LineLoad = loads.q * l * l * l * l / 24.0;
  curve.F = loads.F;
  curve.A = loads.a;
  curve.PointPart = loads.F * l * l * l / 6.0;
  curve.Ratio = e == kLeftCantilever ? (l - loads.a) / l : loads.a / l;
  return curve;
}

double LeftCantileverCurveTimesEI(const CantileverCurve& curve, double l, double x) {
  const double xi = x / l;
  const double u = (l - x) / l;  // distance from support A, over l
  double value = curve.LineLoad * (xi * xi * xi * xi - 4.0 * xi + 3.0);
  if (curve.F != 0.0) {
    double shape = 3.0 * u * u * curve.Ratio - u * u * u;
    if (x <= curve.A) {
      const double c = (curve.A - x) / l;
      shape += c * c * c;
    }
    value += curve.PointPart * shape;
  }
  return value;
}

double RightCantileverCurveTimesEI(const CantileverCurve& curve, double l, double x) {
  const double xi = x / l;
  double value = curve.LineLoad * (xi * xi * xi * xi - 4.0 * xi * xi * xi + 6.0 * xi * xi);
  if (curve.F != 0.0) {
    double shape = 3.0 * xi * xi * curve.Ratio - xi * xi * xi;
    if (x >= curve.A) {
      const double c = (x - curve.A) / l;
      shape += c * c * c;
    }
    value += curve.PointPart * shape;
  }
  return value;
}

int LastSpan() { return std::clamp(static_cast<int>(StaticSystem.SpanCount), kFirstSpan, kLastSpan); }

}  // namespace

// The cantilevers turn with the end of the span next to them.
ElementLines ElementLinesOf(int e) {
  ElementLines lines;
  lines.Element = e;
  lines.Length = StaticSystem.Length[e];
  lines.EI = BeamModel.BendingStiffness[e];
  for (int k = kFirstLoadCase; k <= kLastLoadCase; ++k) {
    if (e == kLeftCantilever) {
      lines.Cantilever[k] = CantileverCurveOf(k, e);
      lines.Rotation[k] = SpanEndRotation(k, 1, true);
    } else if (e == kRightCantilever) {
      lines.Cantilever[k] = CantileverCurveOf(k, e);
      lines.Rotation[k] = SpanEndRotation(k, LastSpan(), false);
    } else {
      lines.Span[k] = SpanCurveOf(k, e);
    }
  }
  return lines;
}

CaseEffects CaseCurvesAt(const ElementLines& lines, float x) {
  const double l = lines.Length;
  CaseEffects curves{};
  for (int k = kFirstLoadCase; k <= kLastLoadCase; ++k) {
    if (lines.Element == kLeftCantilever)
      curves[k] = LeftCantileverCurveTimesEI(lines.Cantilever[k], l, x);
    else if (lines.Element == kRightCantilever)
      curves[k] = RightCantileverCurveTimesEI(lines.Cantilever[k], l, x);
    else
      curves[k] = SpanCurveTimesEI(lines.Span[k], l, x);
  }
  return curves;
}

// γ/EI and −γ·φ are the leading products of the deflection's two terms.
CaseMultipliers CaseMultipliersOf(const ElementLines& lines, const std::array<float, 18>& factors) {
  CaseMultipliers multipliers;
  for (int k = kFirstLoadCase; k <= kLastLoadCase; ++k) {
    const double gamma = factors[k];
    multipliers.OverEI[k] = gamma / lines.EI;
    multipliers.Turn[k] = -gamma * lines.Rotation[k];
  }
  return multipliers;
}

// The left cantilever's lever is formed in 4-byte floats, from its free end.
EnvelopePoint DeflectionPoint(const ElementLines& lines, const CaseMultipliers& multipliers,
                              const CaseEffects& curves, float x) {
  const CaseEffects& overEI = multipliers.OverEI;
  if (lines.Element == kLeftCantilever || lines.Element == kRightCantilever) {
    const double u = lines.Element == kLeftCantilever ? lines.Length - x : x;
    const CaseEffects& turn = multipliers.Turn;
    return SuperposeLoadCases([&](int k) { return static_cast<float>(turn[k] * u + overEI[k] * curves[k]); });
  }
  return SuperposeLoadCases([&](int k) { return static_cast<float>(overEI[k] * curves[k]); });
}

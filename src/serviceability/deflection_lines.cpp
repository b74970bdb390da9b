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

// Span j, x from its left support: the simple span under its end moments,
// its line load and its point load, times EI.
// EI·w = (M_l/3 + M_r/6)·l·x − M_l·x²/2 − (M_r − M_l)·x³/(6l) + q·l⁴/24·(ξ⁴ − 2ξ³ + ξ)
//        + F·b·l²/6·ξ·(1 − (b/l)² − ξ²) for x ≤ a (mirrored beyond), N·mm³.
double SpanCurveTimesEI(int k, int j, double x) {
  const double l = StaticSystem.Length[j];
  const double xi = x / l;
  const EndMoments m = SpanEndMoments(k, j);
  const ElementLoads loads = LoadsOn(k, j);
  double value = (m.left / 3.0 + m.right / 6.0) * l * x - m.left * x * x / 2.0 -
                 (m.right - m.left) * x * x * x / (6.0 * l);
  value += loads.q * l * l * l * l / 24.0 * (xi * xi * xi * xi - 2.0 * xi * xi * xi + xi);
  if (loads.F != 0.0) {
    const double a = loads.a;
    const double b = l - a;
    if (x <= a)
      value += loads.F * b * l * l / 6.0 * xi * (1.0 - (b / l) * (b / l) - xi * xi);
    else
      value += loads.F * a * l * l / 6.0 * (1.0 - xi) * (1.0 - (a / l) * (a / l) - (1.0 - xi) * (1.0 - xi));
  }
  return value;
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

// Left cantilever, x from its free end: its own loads on a beam fixed at
// support A, times EI.
// EI·w = q·l⁴/24·(ξ⁴ − 4ξ + 3) + F·l³/6·(3u²b − u³ + c³·[x ≤ a]), N·mm³.
double LeftCantileverCurveTimesEI(int k, double x) {
  const double l = StaticSystem.Length[0];
  const double xi = x / l;
  const double u = (l - x) / l;  // distance from support A, over l
  const ElementLoads loads = LoadsOn(k, 0);
  double value = loads.q * l * l * l * l / 24.0 * (xi * xi * xi * xi - 4.0 * xi + 3.0);
  if (loads.F != 0.0) {
    const double b = (l - loads.a) / l;
    double shape = 3.0 * u * u * b - u * u * u;
    if (x <= loads.a) {
      const double c = (loads.a - x) / l;
      shape += c * c * c;
    }
    value += loads.F * l * l * l / 6.0 * shape;
  }
  return value;
}

// Right cantilever, x from the last support, times EI.
// EI·w = q·l⁴/24·(ξ⁴ − 4ξ³ + 6ξ²) + F·l³/6·(3ξ²·a/l − ξ³ + c³·[x ≥ a]), N·mm³.
double RightCantileverCurveTimesEI(int k, double x) {
  const double l = StaticSystem.Length[6];
  const double xi = x / l;
  const ElementLoads loads = LoadsOn(k, 6);
  double value = loads.q * l * l * l * l / 24.0 * (xi * xi * xi * xi - 4.0 * xi * xi * xi + 6.0 * xi * xi);
  if (loads.F != 0.0) {
    double shape = 3.0 * xi * xi * (loads.a / l) - xi * xi * xi;
    if (x >= loads.a) {
      const double c = (x - loads.a) / l;
      shape += c * c * c;
    }
    value += loads.F * l * l * l / 6.0 * shape;
  }
  return value;
}

int LastSpan() { return std::clamp(static_cast<int>(StaticSystem.SpanCount), kFirstSpan, kLastSpan); }

}  // namespace

// w = γ·w_span, or γ·(−φ·u + w_own) on a cantilever turning with its span; mm.
float CaseDeflection(int k, int e, float x, float factor) {
  const double gamma = factor;
  const double EI = BeamModel.BendingStiffness[e];
  if (e == kLeftCantilever) {
    const double u = StaticSystem.Length[0] - x;
    return static_cast<float>(-gamma * SpanEndRotation(k, 1, true) * u +
                              gamma / EI * LeftCantileverCurveTimesEI(k, x));
  }
  if (e == kRightCantilever)
    return static_cast<float>(-gamma * SpanEndRotation(k, LastSpan(), false) * x +
                              gamma / EI * RightCantileverCurveTimesEI(k, x));
  return static_cast<float>(gamma / EI * SpanCurveTimesEI(k, e, x));
}

#include "analysis/beam_solver.h"

#include <array>

#include "analysis/linear_solver.h"
#include "analysis/load_case_results.h"
#include "input/design_input.h"
#include "platform/text.h"

namespace {

// An absent cantilever shrinks further once the first cases are solved.
constexpr float kAbsentCantileverAfterCase1 = 1e-6f;  // mm
constexpr float kAbsentCantileverLater = 1e-8f;       // mm

// The lengths of the elements as the solution takes them, mm: the static
// system's, with the substitutes of the absent elements.
using SolutionLengths = std::array<float, 7>;

constexpr int kEquations = 4;  // supports B..E
constexpr int kColumns = 5;    // M_B..M_E and the right-hand side

// The loads of one case on the seven elements: line loads, or point loads
// at a position from the element's left end.
struct CaseLoads {
  bool pointLoads = false;
  std::array<float, 7> w{};         // N/mm
  std::array<float, 7> force{};     // N
  std::array<float, 7> position{};  // mm
};

// Case 1: g_e = self weight + fill + dead load of element e, N/mm.
void SetPermanentLineLoads() {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e)
    LoadCaseResults.PermanentLineLoad[e] = static_cast<float>(static_cast<double>(CurrentElement.SelfWeightLine) +
                                                              LoadInput.FillLoad + LoadInput.DeadLoad[e]);
}

// Writes the load vector of case k (4..17) in full and returns the loads of
// case k (1..17) as its equations use them.
// Cases 4..10: q = q_e + q_cat + q_part on a span, q_e on a cantilever, N/mm.
CaseLoads LoadsOfCase(int k) {
  CaseLoads loads;
  if (k == 1) {
    loads.w = LoadCaseResults.PermanentLineLoad;
  } else if (k == 2) {
    loads.pointLoads = true;
    loads.force = LoadInput.PointDead;
    loads.position = LoadInput.PointDeadPos;
  } else if (k == 3) {
    loads.w.fill(LoadInput.SnowLoad);
  } else if (k <= kLastImposedLineCase) {
    auto& vector = LoadCaseResults.LoadVector[k];
    vector.fill(0.0f);
    const int e = k - 4;
    // Category load and partition surcharge act on the spans only.
    vector[e] = (e == kLeftCantilever || e == kRightCantilever) ? LoadInput.ImposedLoad[e]
                                   : static_cast<float>(static_cast<double>(LoadInput.ImposedLoad[e]) +
                                                        LoadInput.CategoryLoad + LoadInput.PartitionLoad);
    loads.w = vector;
  } else {
    auto& vector = LoadCaseResults.PointLoadVector[k];
    vector.fill(PointLoad{});
    const int e = k - 11;
    vector[e].Force = LoadInput.PointImposed[e];
    vector[e].Position = platform::NearestInt(LoadInput.PointImposedPos[e]);
    loads.pointLoads = true;
    for (int i = kLeftCantilever; i <= kRightCantilever; ++i) {
      loads.force[i] = vector[i].Force;
      loads.position[i] = static_cast<float>(vector[i].Position);
    }
  }
  return loads;
}

// Three-moment load term of span i seen from the support at its right end.
// −q·L³/4, or −P·a·(L − a)·(L + a)/L; N·mm².
double LeftSpanTerm(const CaseLoads& loads, int i, double L) {
  if (!loads.pointLoads) return -loads.w[i] * L * L * L / 4.0;
  const double P = loads.force[i];
  const double a = loads.position[i];
  return -P * a * (L - a) * (L + a) / L;
}

// The same seen from the support at its left end.
// −q·L³/4, or −P·a·(L − a)·(2L − a)/L; N·mm².
double RightSpanTerm(const CaseLoads& loads, int i, double L) {
  if (!loads.pointLoads) return -loads.w[i] * L * L * L / 4.0;
  const double P = loads.force[i];
  const double a = loads.position[i];
  return -P * a * (L - a) * (2.0 * L - a) / L;
}

struct CantileverMoments {
  float left = 0;   // M_A at the first support
  float right = 0;  // M_Z at the last support
};

// M_A = −q_0·l_0²/2 or −P_0·(l_0 − a_0); M_Z = −q_6·l_6²/2 or −P_6·a_6; N·mm.
CantileverMoments CantileverMomentsOf(const CaseLoads& loads, const SolutionLengths& L) {
  const double L0 = L[0];
  const double L6 = L[6];
  if (!loads.pointLoads)
    return {static_cast<float>(-loads.w[0] * L0 * L0 / 2.0), static_cast<float>(-loads.w[6] * L6 * L6 / 2.0)};
  return {static_cast<float>(-static_cast<double>(loads.force[0]) * (L0 - loads.position[0])),
          static_cast<float>(-static_cast<double>(loads.force[6]) * loads.position[6])};
}

// Equation r - 1 is the three-moment equation of inner support r (left span
// r, right span r + 1). Absent supports give all-zero equations behind the
// present ones, which the solver leaves at 0.
// I_r·l_r·M_{r−1} + 2·I_r·(l_r + l_{r+1})·M_r + I_{r+1}·l_{r+1}·M_{r+1}
//   = I_r·(T_r + T'_{r+1} − M_A·l_1·[r = 1] − M_Z·l_{r+1}·S_{r+1}), N·mm².
void BuildEquations(int k, const CaseLoads& loads, const CantileverMoments& cantilever, const SolutionLengths& L) {
  auto& matrix = LoadCaseResults.SolverMatrix[k];
  matrix.fill(0.0f);
  auto at = [&](int row, int column) -> float& { return matrix[column * kEquations + row]; };
  const auto& I = StaticSystem.InnerSupport;
  const auto& S = StaticSystem.SpanCountIs;
  for (int r = kFirstInnerSupport; r <= kLastInnerSupport; ++r) {
    const double left = L[r];
    const double right = L[r + 1];
    if (r > kFirstInnerSupport) at(r - 1, r - 2) = static_cast<float>(I[r] * left);
    at(r - 1, r - 1) = static_cast<float>(I[r] * 2.0 * (left + right));
    if (r < kLastInnerSupport) at(r - 1, r) = static_cast<float>(I[r + 1] * right);
    double cantileverTerm = -static_cast<double>(cantilever.right) * right * S[r + 1];
    if (r == 1) cantileverTerm += -static_cast<double>(cantilever.left) * L[1];
    at(r - 1, kColumns - 1) = static_cast<float>(
        I[r] * (LeftSpanTerm(loads, r, left) + RightSpanTerm(loads, r + 1, right) + cantileverTerm));
  }
}

// M_B..M_E (N·mm) from the right-hand side the solver leaves.
void SolveEquations(int k, LoadCaseResult& result) {
  auto& matrix = LoadCaseResults.SolverMatrix[k];
  SolveLinearSystem(matrix, kColumns);
  for (int r = kFirstInnerSupport; r <= kLastInnerSupport; ++r) {
    result.Scratch = matrix[(kColumns - 1) * kEquations + r - 1];
    result.SupportMoment[r - 1] = result.Scratch;
  }
}

// l_0, l_6 of an absent cantilever: 10⁻⁶ mm after case 1, 10⁻⁸ mm after the others.
void ShrinkAbsentCantilevers(int k, SolutionLengths& L) {
  const float length = k == 1 ? kAbsentCantileverAfterCase1 : kAbsentCantileverLater;
  if (StaticSystem.LeftCantileverOn != 1) L[kLeftCantilever] = length;
  if (StaticSystem.RightCantileverOn != 1) L[kRightCantilever] = length;
}

// Support forces of one element as a simple beam between its end moments.
struct EndForces {
  double left = 0;
  double right = 0;
};

// V_l = V_l,0 + (M_r − M_l)/L, V_r = V_r,0 + (M_l − M_r)/L with V_0 = q·L/2, or P·(1 − a/L)
// and P·a/L; N.
EndForces ElementEndForces(const CaseLoads& loads, int e, double L, double leftMoment, double rightMoment) {
  double left = 0;
  double right = 0;
  if (loads.pointLoads) {
    left = loads.force[e] * (1.0 - loads.position[e] / L);
    right = static_cast<double>(loads.force[e]) * loads.position[e] / L;
  } else {
    left = right = loads.w[e] * L / 2.0;
  }
  return {left + (rightMoment - leftMoment) / L, right + (leftMoment - rightMoment) / L};
}

// R_0 = V_r,0 + V_l,1, R_r = I_r·(V_r,r + V_l,r+1), R_last = V_l,6 + Σ S_j·V_r,j; N.
void ComputeReactions(const CaseLoads& loads, const SolutionLengths& L, LoadCaseResult& result) {
  const auto& I = StaticSystem.InnerSupport;
  const auto& S = StaticSystem.SpanCountIs;
  const auto& M = result.SupportMoment;
  const double MA = result.CantileverMomentLeft;
  const double MZ = result.CantileverMomentRight;
  std::array<EndForces, 7> ends;
  ends[0] = ElementEndForces(loads, 0, L[0], 0.0, MA);
  for (int j = kFirstSpan; j <= kLastSpan; ++j) {
    const double leftMoment = j == 1 ? MA : M[j - 2];
    const double rightMoment = j <= kLastInnerSupport ? I[j] * M[j - 1] + S[j] * MZ : MZ;
    ends[j] = ElementEndForces(loads, j, L[j], leftMoment, rightMoment);
  }
  ends[6] = ElementEndForces(loads, 6, L[6], MZ, 0.0);

  result.Reaction[0] = static_cast<float>(ends[0].right + ends[1].left);
  for (int r = kFirstInnerSupport; r <= kLastInnerSupport; ++r)
    result.Reaction[r] = static_cast<float>(I[r] * (ends[r].right + ends[r + 1].left));
  double last = ends[6].left;
  for (int j = kFirstSpan; j <= kLastSpan; ++j) last += S[j] * ends[j].right;
  result.Reaction[5] = static_cast<float>(last);
}

// V right of a support = V left of it + R; V left of the next = V right − (q·L or P); N.
void ComputeShears(const CaseLoads& loads, const SolutionLengths& L, LoadCaseResult& result) {
  const auto& I = StaticSystem.InnerSupport;
  const auto& S = StaticSystem.SpanCountIs;
  auto totalLoad = [&](int e) -> double {
    return loads.pointLoads ? loads.force[e] : static_cast<double>(loads.w[e]) * L[e];
  };
  auto& V = result.Shear;
  V[0] = static_cast<float>(-totalLoad(0));
  V[1] = static_cast<float>(static_cast<double>(V[0]) + result.Reaction[0]);
  for (int r = kFirstInnerSupport; r <= kLastInnerSupport; ++r) {
    V[2 * r] = static_cast<float>(I[r] * (V[2 * r - 1] - totalLoad(r)));
    V[2 * r + 1] = static_cast<float>(I[r] * (static_cast<double>(V[2 * r]) + result.Reaction[r]));
  }
  double last = 0;
  for (int j = kFirstSpan; j <= kLastSpan; ++j) last += S[j] * (V[2 * j - 1] - totalLoad(j));
  V[10] = static_cast<float>(last);
  V[11] = static_cast<float>(static_cast<double>(V[10]) + result.Reaction[5]);
}

}  // namespace

std::array<float, 7> LengthsWithAbsentElementsTiny() {
  std::array<float, 7> lengths = StaticSystem.Length;
  for (float& length : lengths)
    if (length == 0.0f) length = kZeroElementLength;
  return lengths;
}

// Per case: its loads, the three-moment system, then reactions and shears from the
// support moments.
void SolveContinuousBeam() {
  SolutionLengths lengths = LengthsWithAbsentElementsTiny();
  SetPermanentLineLoads();
  for (int k = kFirstLoadCase; k <= kLastLoadCase; ++k) {
    LoadCaseResult& result = LoadCaseResults.Case[k];
    const CaseLoads loads = LoadsOfCase(k);
    const CantileverMoments cantilever = CantileverMomentsOf(loads, lengths);
    BuildEquations(k, loads, cantilever, lengths);
    SolveEquations(k, result);
    result.CantileverMomentLeft = cantilever.left;
    result.CantileverMomentRight = cantilever.right;
    if (k == 1 || (k >= kSnowCase && k <= kLastImposedLineCase)) ShrinkAbsentCantilevers(k, lengths);
    ComputeReactions(loads, lengths, result);
    ComputeShears(loads, lengths, result);
  }
}

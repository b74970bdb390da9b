// Reference deflection line for the serviceability tests: the moments of the
// separate stiffness-method solution integrated twice numerically, with the
// stiffness of each element, and fixed by zero deflection at the first two
// supports. Independent of the closed-form deflection lines of the program.
#pragma once

#include <array>
#include <vector>

#include "analysis/stiffness_beam.h"

namespace test_support {

class IntegratedDeflection {
 public:
  // The beam must be solved. Element e: 0 left cantilever (0 = none), 1..n
  // spans, 6 right cantilever (0 = none); stiffness[e] in N·mm².
  IntegratedDeflection(const StiffnessBeam& beam, double leftCantilever, const std::vector<double>& spans,
                       double rightCantilever, const std::array<double, 7>& stiffness);
  // Deflection in mm, downward positive, at x mm from the beam's left end.
  double At(double x) const;

 private:
  double step_ = 0;
  std::vector<double> w_;
};

}  // namespace test_support

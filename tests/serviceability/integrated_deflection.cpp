#include "serviceability/integrated_deflection.h"

#include <algorithm>
#include <cmath>

namespace test_support {

namespace {

constexpr int kSteps = 200000;

}  // namespace

IntegratedDeflection::IntegratedDeflection(const StiffnessBeam& beam, double leftCantilever,
                                           const std::vector<double>& spans, double rightCantilever,
                                           const std::array<double, 7>& stiffness) {
  // Element boundaries along the beam and the stiffness between them.
  std::vector<double> ends{leftCantilever};
  std::vector<double> ei{stiffness[0]};
  for (size_t j = 0; j < spans.size(); ++j) {
    ends.push_back(ends.back() + spans[j]);
    ei.push_back(stiffness[j + 1]);
  }
  ends.push_back(ends.back() + rightCantilever);
  ei.push_back(stiffness[6]);
  const double total = ends.back();
  step_ = total / kSteps;
  auto stiffnessAt = [&](double x) {
    const size_t i = std::upper_bound(ends.begin(), ends.end(), x) - ends.begin();
    return ei[std::min(i, ei.size() - 1)];
  };

  // w'' = -M / EI with w downward and M sagging positive; trapezoid rule.
  std::vector<double> curvature(kSteps + 1);
  for (int i = 0; i <= kSteps; ++i) {
    const double x = i * step_;
    curvature[i] = -beam.MomentAt(x) / stiffnessAt(x);
  }
  std::vector<double> slope(kSteps + 1, 0.0);
  w_.assign(kSteps + 1, 0.0);
  for (int i = 1; i <= kSteps; ++i) {
    slope[i] = slope[i - 1] + 0.5 * step_ * (curvature[i - 1] + curvature[i]);
    w_[i] = w_[i - 1] + 0.5 * step_ * (slope[i - 1] + slope[i]);
  }
  // Add the rigid-body line that puts the first two supports at zero.
  const double x0 = beam.SupportX(0);
  const double x1 = beam.SupportX(1);
  const double w0 = At(x0);
  const double w1 = At(x1);
  const double tilt = (w1 - w0) / (x1 - x0);
  for (int i = 0; i <= kSteps; ++i) w_[i] -= w0 + tilt * (i * step_ - x0);
}

double IntegratedDeflection::At(double x) const {
  const double position = std::clamp(x / step_, 0.0, static_cast<double>(kSteps));
  const int i = std::min(static_cast<int>(position), kSteps - 1);
  const double t = position - i;
  return w_[i] * (1.0 - t) + w_[i + 1] * t;
}

}  // namespace test_support

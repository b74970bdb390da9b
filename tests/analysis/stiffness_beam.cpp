#include "analysis/stiffness_beam.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace test_support {

namespace {

// Dense Gaussian elimination with partial pivoting; solves a x = b in place.
void SolveDense(std::vector<std::vector<double>>& a, std::vector<double>& b) {
  const size_t n = b.size();
  for (size_t p = 0; p < n; ++p) {
    size_t best = p;
    for (size_t r = p + 1; r < n; ++r)
      if (std::fabs(a[r][p]) > std::fabs(a[best][p])) best = r;
    std::swap(a[p], a[best]);
    std::swap(b[p], b[best]);
    for (size_t r = p + 1; r < n; ++r) {
      const double f = a[r][p] / a[p][p];
      for (size_t j = p; j < n; ++j) a[r][j] -= f * a[p][j];
      b[r] -= f * b[p];
    }
  }
  for (size_t p = n; p-- > 0;) {
    double sum = b[p];
    for (size_t j = p + 1; j < n; ++j) sum -= a[p][j] * b[j];
    b[p] = sum / a[p][p];
  }
}

}  // namespace

StiffnessBeam::StiffnessBeam(double leftCantilever, const std::vector<double>& spans, double rightCantilever)
    : leftCantilever_(leftCantilever), spans_(spans), rightCantilever_(rightCantilever) {
  double x = leftCantilever_;
  supports_.push_back(x);
  for (double span : spans_) supports_.push_back(x += span);
}

double StiffnessBeam::ElementStart(int element) const {
  if (element == 0) return 0.0;
  if (element == 6) return supports_.back();
  return supports_[element - 1];
}

double StiffnessBeam::ElementLength(int element) const {
  if (element == 0) return leftCantilever_;
  if (element == 6) return rightCantilever_;
  return spans_[element - 1];
}

void StiffnessBeam::AddLineLoad(int element, double w) {
  const double start = ElementStart(element);
  lines_.push_back({start, start + ElementLength(element), w});
}

void StiffnessBeam::AddPointLoad(int element, double force, double a) {
  points_.push_back({ElementStart(element) + a, force});
}

void StiffnessBeam::Solve() {
  // Nodes at the beam's ends, the supports and every point load.
  std::vector<double> nodes = supports_;
  nodes.push_back(0.0);
  nodes.push_back(supports_.back() + rightCantilever_);
  for (const Point& p : points_) nodes.push_back(p.x);
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end(), [](double a, double b) { return std::fabs(a - b) < 1e-9; }),
              nodes.end());
  auto nodeAt = [&](double x) {
    return static_cast<size_t>(std::min_element(nodes.begin(), nodes.end(),
                                                [x](double a, double b) { return std::fabs(a - x) < std::fabs(b - x); }) -
                               nodes.begin());
  };

  // DOFs: 2i deflection (up), 2i + 1 rotation.
  const size_t dofs = 2 * nodes.size();
  std::vector<std::vector<double>> k(dofs, std::vector<double>(dofs, 0.0));
  std::vector<double> f(dofs, 0.0);
  for (size_t i = 0; i + 1 < nodes.size(); ++i) {
    const double l = nodes[i + 1] - nodes[i];
    const double ke[4][4] = {{12 / (l * l * l), 6 / (l * l), -12 / (l * l * l), 6 / (l * l)},
                             {6 / (l * l), 4 / l, -6 / (l * l), 2 / l},
                             {-12 / (l * l * l), -6 / (l * l), 12 / (l * l * l), -6 / (l * l)},
                             {6 / (l * l), 2 / l, -6 / (l * l), 4 / l}};
    const size_t d[4] = {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 3};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) k[d[r]][d[c]] += ke[r][c];
    double w = 0;
    const double middle = 0.5 * (nodes[i] + nodes[i + 1]);
    for (const Line& line : lines_)
      if (middle > line.from && middle < line.to) w += line.w;
    // Fixed-end forces of a downward line load.
    f[d[0]] -= w * l / 2;
    f[d[1]] -= w * l * l / 12;
    f[d[2]] -= w * l / 2;
    f[d[3]] += w * l * l / 12;
  }
  for (const Point& p : points_) f[2 * nodeAt(p.x)] -= p.force;

  std::vector<bool> fixed(dofs, false);
  for (double s : supports_) fixed[2 * nodeAt(s)] = true;
  std::vector<size_t> freeDofs;
  for (size_t i = 0; i < dofs; ++i)
    if (!fixed[i]) freeDofs.push_back(i);
  std::vector<std::vector<double>> a(freeDofs.size(), std::vector<double>(freeDofs.size()));
  std::vector<double> b(freeDofs.size());
  for (size_t r = 0; r < freeDofs.size(); ++r) {
    for (size_t c = 0; c < freeDofs.size(); ++c) a[r][c] = k[freeDofs[r]][freeDofs[c]];
    b[r] = f[freeDofs[r]];
  }
  SolveDense(a, b);
  std::vector<double> u(dofs, 0.0);
  for (size_t r = 0; r < freeDofs.size(); ++r) u[freeDofs[r]] = b[r];

  reactions_.clear();
  for (double s : supports_) {
    const size_t dof = 2 * nodeAt(s);
    double ku = 0;
    for (size_t j = 0; j < dofs; ++j) ku += k[dof][j] * u[j];
    reactions_.push_back(ku - f[dof]);
  }
}

double StiffnessBeam::MomentAt(double x) const {
  double m = 0;
  for (size_t s = 0; s < supports_.size(); ++s)
    if (supports_[s] < x) m += reactions_[s] * (x - supports_[s]);
  for (const Point& p : points_)
    if (p.x < x) m -= p.force * (x - p.x);
  for (const Line& line : lines_) {
    if (x <= line.from) continue;
    const double end = std::min(x, line.to);
    m -= line.w * ((x - line.from) * (x - line.from) - (x - end) * (x - end)) / 2;
  }
  return m;
}

double StiffnessBeam::ShearJustRightOf(double x) const {
  double v = 0;
  for (size_t s = 0; s < supports_.size(); ++s)
    if (supports_[s] <= x + 1e-9) v += reactions_[s];
  for (const Point& p : points_)
    if (p.x <= x + 1e-9) v -= p.force;
  for (const Line& line : lines_)
    if (x > line.from) v -= line.w * (std::min(x, line.to) - line.from);
  return v;
}

double StiffnessBeam::ShearJustLeftOf(double x) const {
  double v = 0;
  for (size_t s = 0; s < supports_.size(); ++s)
    if (supports_[s] < x - 1e-9) v += reactions_[s];
  for (const Point& p : points_)
    if (p.x < x - 1e-9) v -= p.force;
  for (const Line& line : lines_)
    if (x > line.from) v -= line.w * (std::min(x, line.to) - line.from);
  return v;
}

}  // namespace test_support

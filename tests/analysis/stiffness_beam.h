// Reference solution for the analysis tests: a continuous beam with optional
// cantilevers solved by the direct stiffness method (Euler-Bernoulli
// elements, constant EI) in double precision, independent of the
// three-moment equations of the program. Moments and shears follow by
// statics from the reactions. Loads downward positive, moments sagging
// positive, reactions upward positive, shear the sum of the forces left of
// the section.
#pragma once

#include <vector>

namespace test_support {

class StiffnessBeam {
 public:
  // Element e: 0 left cantilever (0 = none), 1..n spans, 6 right cantilever
  // (0 = none). x runs from the left end of the beam.
  StiffnessBeam(double leftCantilever, const std::vector<double>& spans, double rightCantilever);
  void AddLineLoad(int element, double w);
  // a from the element's left end (the left cantilever's free end).
  void AddPointLoad(int element, double force, double a);
  void Solve();

  // Support s = 0..n: 0 the first support, n the last.
  double SupportX(int s) const { return supports_[s]; }
  double Reaction(int s) const { return reactions_[s]; }
  double MomentAt(double x) const;
  double ShearJustRightOf(double x) const;
  double ShearJustLeftOf(double x) const;

 private:
  struct Line {
    double from, to, w;
  };
  struct Point {
    double x, force;
  };
  double ElementStart(int element) const;
  double ElementLength(int element) const;

  double leftCantilever_;
  std::vector<double> spans_;
  double rightCantilever_;
  std::vector<double> supports_;
  std::vector<Line> lines_;
  std::vector<Point> points_;
  std::vector<double> reactions_;
};

}  // namespace test_support

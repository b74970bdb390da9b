#include "support/random_beam.h"

#include <cmath>

#include "analysis/analysis_fixture.h"
#include "input/design_input.h"
#include "support/static_system.h"

namespace test_support {

double Uniform(std::mt19937& random, double low, double high) {
  return std::uniform_real_distribution<double>(low, high)(random);
}

std::array<float, 7> SetRandomStaticSystem(std::mt19937& random) {
  const int spans = 1 + static_cast<int>(random() % 5);
  std::array<float, 7> lengths{};
  for (int j = kFirstSpan; j <= spans; ++j) lengths[j] = static_cast<float>(std::round(Uniform(random, 1000, 7000)));
  if (random() % 2) lengths[kLeftCantilever] = static_cast<float>(std::round(Uniform(random, 200, 2000)));
  if (random() % 2) lengths[kRightCantilever] = static_cast<float>(std::round(Uniform(random, 200, 2000)));
  SetStaticSystem(spans, lengths);
  return lengths;
}

void TypeRandomLoads(std::mt19937& random, const std::array<float, 7>& lengths, double pointDeadLow) {
  Field(kSnowLoadField, Uniform(random, 0, 3));
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    Field(kDeadLoadField + e, Uniform(random, 0, 2));
    if (e <= kLastSpan) Field(kImposedLoadField + e, Uniform(random, 0, 5));
    Field(kPointDeadLoadField + e, Uniform(random, pointDeadLow, 10));
    Field(kPointDeadPosField + e, Uniform(random, 0, 1) * lengths[e]);
    Field(kPointImposedLoadField + e, Uniform(random, 0, 10));
    Field(kPointImposedPosField + e, Uniform(random, 0, 1) * lengths[e]);
  }
}

void TypeRandomUplift(std::mt19937& random) {
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) Field(kDeadLoadField + e, Uniform(random, -2.5, 1.0));
  Field(kSnowLoadField, Uniform(random, -1.0, 1.0));
}

}  // namespace test_support

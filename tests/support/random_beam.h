// Random valid beams for the invariant tests: one to five spans, each
// cantilever present or not, and random loads typed into the main window.
#pragma once

#include <array>
#include <random>

namespace test_support {

// A uniformly distributed number in [low, high).
double Uniform(std::mt19937& random, double low, double high);

// Sets a static system of 1..5 spans of 1000..7000 mm, each cantilever of
// 200..2000 mm present with even odds (whole mm), and returns its lengths.
std::array<float, 7> SetRandomStaticSystem(std::mt19937& random);

// Types random loads into the load fields: snow 0..3 and dead load 0..2
// kN/m², imposed load 0..5 kN/m² on columns 0..5, a permanent point load from
// pointDeadLow to 10 kN and an imposed one of 0..10 kN at random positions.
void TypeRandomLoads(std::mt19937& random, const std::array<float, 7>& lengths, double pointDeadLow);

// Types dead loads of -2.5..1 kN/m² and a snow load of -1..1 kN/m²: loads
// that pull up on some columns and press down on others.
void TypeRandomUplift(std::mt19937& random);

}  // namespace test_support

// The timber grades of the analysis: four grades, each a name and ten
// strength and stiffness values, in a DIN and an EC version.
#pragma once

#include <array>
#include <string>

struct MaterialTableRecord {
  std::array<std::string, 5> Text{};                 // grade names, rows 1..4
  std::array<std::array<float, 11>, 5> Value{};      // [row][value 1..10]
};
inline MaterialTableRecord MaterialTable;

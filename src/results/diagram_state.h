// What the analysis window shows. The diagrams themselves read the option
// states of the window, never the choices remembered here.
#pragma once

#include <cstdint>

// Quantities of the analysis window.
inline constexpr int kMomentQuantity = 1;
inline constexpr int kShearQuantity = 2;
inline constexpr int kReactionQuantity = 3;
inline constexpr int kDeflectionQuantity = 4;

struct DiagramStateRecord {
  std::int32_t SelectedCombination = 0;        // option 501..505 last chosen
  std::int32_t SelectedDeflectionVariant = 0;  // option 401..405 last chosen
  std::int32_t ShownQuantity = 0;              // kMomentQuantity .. kDeflectionQuantity
  std::int32_t AxisY = 0;                      // canvas y of the zero axis, set by each drawing
};
inline DiagramStateRecord DiagramState;

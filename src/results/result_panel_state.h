// Display state of the main window's result panel.
#pragma once

#include <array>
#include <cstdint>

struct ResultPanelStateRecord {
  std::uint8_t Valid = 0;  // 1 while the shown results belong to the current input
  std::int32_t ExceededDeflectionChecks = 0;  // counted by the last ShowResults, 0 in fire design
  // kmod of the combination governing sagging moment, hogging moment and
  // shear; 0 while no combination governs.
  std::array<float, 4> GoverningKmod{};  // [1..3]
};
inline ResultPanelStateRecord ResultPanelState;

// Display state of the main window's result panel.
#pragma once

#include <cstdint>

struct ResultPanelStateRecord {
  std::uint8_t Valid = 0;  // 1 while the shown results belong to the current input
  std::int32_t ExceededDeflectionChecks = 0;
};
inline ResultPanelStateRecord ResultPanelState;

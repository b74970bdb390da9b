// Layout and focus bookkeeping of the cross-section editor window.
#pragma once

#include <cstdint>
#include <vector>

struct CrossSectionEditorLayoutRecord {
  std::int32_t TopBlockShown = 0;     // 1 while the top cross-layer block is shown and in use
  std::int32_t BottomBlockShown = 0;  // 1 while the acoustic bottom block is shown and in use
};
inline CrossSectionEditorLayoutRecord CrossSectionEditorLayout;

struct CrossSectionEditorFocusRecord {
  std::vector<std::int32_t> RowOrder;
  std::vector<std::int32_t> ColumnOrder;
  std::vector<std::int32_t> Spare;
};
inline CrossSectionEditorFocusRecord CrossSectionEditorFocus;

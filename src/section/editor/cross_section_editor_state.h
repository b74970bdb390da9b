// Layout and focus bookkeeping of the cross-section editor window, its error
// flag and the norm choice it exchanges with the main window.
#pragma once

#include <cstdint>
#include <vector>

struct CrossSectionEditorLayoutRecord {
  std::int32_t TopBlockShown = 0;     // 1 while the top cross-layer block is shown and in use
  std::int32_t BottomBlockShown = 0;  // 1 while the acoustic bottom block is shown and in use
};
inline CrossSectionEditorLayoutRecord CrossSectionEditorLayout;

// The two orders in which Tab and the arrow keys walk the layer table, and
// the control the next keyboard move starts from.
struct CrossSectionEditorFocusRecord {
  std::vector<std::int32_t> RowOrder;
  std::vector<std::int32_t> ColumnOrder;
  std::int32_t Start = 0;
};
inline CrossSectionEditorFocusRecord CrossSectionEditorFocus;

// States of the editor's DinOption / EcOption, carried to and from the main
// window's norm options.
struct NormOptionTransferRecord {
  std::int32_t DinState = 0;
  std::int32_t EcState = 0;
};
inline NormOptionTransferRecord NormOptionTransfer;

// 1 when a check of the editor has failed since the current editor event
// began; Apply and the element loader analyse only while it is 0.
inline std::int32_t CrossSectionInputError = 0;

// Gives the model, the picture and the editor's records their program start
// values (cross_section_start_values.cpp).
void SetCrossSectionStartValues();

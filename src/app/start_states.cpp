#include "app/start_states.h"

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"

namespace {

using namespace platform;

constexpr int W = kMainWindow;

void Disable(std::initializer_list<int> controls) {
  for (int c : controls) Enable(W, c, false);
}

void Hide(std::initializer_list<int> controls) {
  for (int c : controls) Show(W, c, false);
}

void Clear(std::initializer_list<int> controls) {
  for (int c : controls) SetText(W, c, "");
}

// ImposedLoadField[0..6].
void EmptyAndDisableImposedLoadFields() {
  for (int c = 62; c <= 68; ++c) {
    SetText(W, c, "");
    Enable(W, c, false);
  }
}

}  // namespace

void ApplyFirstStartStates() {
  SetState(W, 316, 0);
  SetState(W, 317, 1);
  Disable({316, 317});
  Hide({318, 319, 321, 322, 320});
  SetState(W, 324, 0);
  SetState(W, 323, 1);
  SetState(W, 23, 0);
  SetState(W, 15, 0);
  Disable({50, 51, 46, 52});
  for (int column : {4, 5, 0, 6})
    for (int base : {55, 69, 76, 83, 90}) Enable(W, base + column, false);
  Disable({53, 111});
  Clear({53, 111});
  Disable({20});
  Disable({16, 112});
  Clear({16, 112});
  Disable({120, 121, 147, 229, 230, 231, 232, 233, 234});
  Disable({54});
  SetState(W, 22, 1);
  SetState(W, 4, 3);
  Enable(W, 24, true);
  SetState(W, 24, 1);
  for (int c : {25, 143, 26, 144}) Enable(W, c, true);
  Disable({5, 148});
  SetState(W, 5, 2);
  LoadInput.ImposedDurationClass = 3;
  SetText(W, 150, TextTables.Message[4]);
  Disable({7, 172, 173});
  SetState(W, 7, 4);
  SetText(W, 174, "0,7 / 0,3");
  EmptyAndDisableImposedLoadFields();
  Disable({245, 242});
  EnableToolBarButton(W, kMainToolBar, 274, false);
  EnableToolBarButton(W, kMainToolBar, 275, false);
  Disable({323, 324});
  Disable({21, 123});
  SetControlImage(W, kSystemImage, GetImageHandle(kSystemSketchImage));
}

void ApplyStartInputStates() {
  // Norm inputs for EN: the snow load field follows the (unset) snow check,
  // the EN snow class and factors replace the DIN snow computation.
  Enable(W, 53, GetState(W, 19) == 1);
  for (int c : {318, 319, 320, 321, 322}) Show(W, c, true);
  Hide({147, 111, 20, 230, 231, 232, 233, 234, 16, 112});
  ClearItems(W, 4);
  for (int row = 879; row <= 892; ++row) {
    if (row == 892 && TextTables.Language == 2) {
      AddItem(W, 4, TextTables.Message[968]);
      AddItem(W, 4, TextTables.Message[969]);
    }
    AddItem(W, 4, TextTables.Message[row]);
  }
  SetState(W, 4, LoadInput.CategoryIndex);

  // Imposed load by use category.
  Enable(W, 4, true);
  Enable(W, 24, true);
  SetState(W, 24, 1);
  LoadInput.PartitionSurcharge = 0;
  for (int c : {25, 143, 26, 144}) Enable(W, c, true);
  Disable({5, 148});
  SetState(W, 5, 1);
  LoadInput.ImposedDurationClass = 2;
  SetText(W, 150, TextTables.Message[902]);
  Disable({7, 172, 173});
  SetState(W, 7, 4);
  LoadInput.ImposedPsi0 = 0.7f;
  LoadInput.ImposedPsi2 = 0.3f;
  SetText(W, 174, "0,7 / 0,3");
  EmptyAndDisableImposedLoadFields();
  LoadInput.ImposedLoadMode = 0;
}

#include "input/input_checks.h"

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_choices.h"
#include "input/main_window_fields.h"
#include "input/load_drawing.h"
#include "input/static_system_input.h"
#include "input/system_drawing.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {

using namespace platform;

constexpr int W = kMainWindow;
constexpr int kElementTab = 0;
constexpr int kGeometryTab = 1;
constexpr int kLineLoadTab = 2;
constexpr int kPointLoadTab = 3;

// Lengths are typed in whole millimetres; anything under 100 mm is a slip of
// the keyboard, not a span (and a 0 mm span would reach the solver).
constexpr long kShortestLength = 100;
constexpr long kLongestSystem = 18000;  // mm
constexpr long kShortestProduced = 2500;  // mm: shorter elements are not made as standard

// The user is sent back to the tab that holds the faulty input.
void Refuse(const std::string& title, const std::string& text, int tab) {
  MessageBox(title, text);
  SetState(W, kInputTabPanel, tab);
}

void RefuseRows(int titleRow, int textRow, int tab) {
  Refuse(TextTables.Message[titleRow], TextTables.Message[textRow], tab);
}

void TakeElementSnapshots() {
  ElementSelection.ModelText = GetText(W, kElementModelCombo);
  ElementSelection.SurfaceText = GetText(W, kSurfaceCombo);
  ElementSelection.ProfileText = GetText(W, kProfileCombo);
}

// A chosen element whose section did not load is as good as none.
bool IsCatalogueElementComplete() { return !AnyElementChoiceOpen() && CurrentElement.SectionLoaded == 1; }

bool IsEmpty(int field) { return GetText(W, field).empty(); }

void EmptyIfTooShort(int field) {
  const std::string text = GetText(W, field);
  if (TextLength(text) < 3 || WholeValue(text) < kShortestLength) SetText(W, field, "");
}

}  // namespace

void CheckElementInput() {
  switch (AppState.SectionMode) {
    case 0:
      TakeElementSnapshots();
      InputStatus.Complete = IsCatalogueElementComplete() ? 1 : 0;
      if (InputStatus.Complete == 0) RefuseRows(896, 897, kElementTab);
      break;
    case 1:
      // The editor's own texts are German only.
      Refuse("Eingabe ist nicht vollständig", "Bitte erstellen Sie zuerst Ihren eigenen Querschnitt", kElementTab);
      InputStatus.Complete = 0;
      break;
    case 2:
      InputStatus.Complete = 1;
      break;
    default:
      break;
  }
}

void ValidateSpanLengths() {
  const int spans = ChosenSpanCount();
  for (int span = kFirstSpan; span <= spans; ++span) EmptyIfTooShort(kSpanLengthField + span);
  if (IsSet(kLeftCantileverCheck)) EmptyIfTooShort(kSpanLengthField + kLeftCantilever);
  if (IsSet(kRightCantileverCheck)) EmptyIfTooShort(kSpanLengthField + kRightCantilever);

  for (int span = kFirstSpan; span <= spans; ++span) {
    if (IsEmpty(kSpanLengthField + span)) {
      RefuseRows(321 + 2 * spans, 322 + 2 * spans, kGeometryTab);
      return;
    }
  }
  ValidateSystemLength();
}

void ValidateSystemLength() {
  if (IsSet(kLeftCantileverCheck) && IsEmpty(kSpanLengthField + kLeftCantilever)) {
    RefuseRows(333, 334, kGeometryTab);
    return;
  }
  if (IsSet(kRightCantileverCheck) && IsEmpty(kSpanLengthField + kRightCantilever)) {
    RefuseRows(335, 336, kGeometryTab);
    return;
  }
  // Whole millimetres: digits after a decimal point do not count.
  long total = 0;
  for (int column = 0; column < kElementCount; ++column) total += WholeValue(GetText(W, kSpanLengthField + column));
  if (total > kLongestSystem) {
    RefuseRows(337, 338, kGeometryTab);
    return;
  }
  if (total < kShortestProduced) {
    MessageBox(TextTables.Message[987],
               TextTables.Message[988] + "\n" + TextTables.Message[989] + "\n" + TextTables.Message[990]);
  }
  Enable(W, kCalculateButton, true);
  DrawStaticSystem();
  const int tab = GetState(W, kInputTabPanel);
  if (tab == kLineLoadTab || tab == kPointLoadTab) DrawLoads();
}

void UpdateCatalogueElementFlag() {
  if (AppState.SectionMode == 0) TakeElementSnapshots();
}

#include "app/analysis_window.h"

#include "analysis/design_results.h"
#include "analysis/moment_envelope.h"
#include "analysis/reaction_envelope.h"
#include "analysis/shear_envelope.h"
#include "common/analysis_window_controls.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/main_window_fields.h"
#include "report/diagram_print.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "results/diagram_state.h"
#include "results/diagrams.h"
#include "serviceability/deflection_envelope.h"

namespace {

using namespace platform;

constexpr int W = kAnalysisWindow;
constexpr int kWidth = 990;
constexpr int kHeight = 500;
constexpr int kTitleRow = 293;             // "Auswertung"
constexpr int kSmallScreenTitleRow = 308;  // "Hinweis"
constexpr int kSmallScreenTextRow = 309;

// The buttons in their order across the window, with their message rows.
struct ButtonPlace {
  int control;
  int x;
  int row;
};
constexpr ButtonPlace kButtons[] = {
    {kMomentDiagramButton, 10, 294},  {kShearDiagramButton, 172, 295},  {kReactionDiagramButton, 336, 296},
    {kDeflectionDiagramButton, 500, 297}, {kPrintDiagramButton, 664, 893}, {kCloseAnalysisButton, 828, 298},
};
constexpr int kButtonY = 15;
constexpr int kButtonWidth = 152;
constexpr int kButtonHeight = 30;

constexpr int kOptionY = 57;
constexpr int kOptionHeight = 20;
constexpr int kVariantX[] = {10, 206, 402, 598, 794};
constexpr int kVariantWidth = 192;
constexpr int kDinVariantRows[] = {299, 300, 301, 302, 303};
constexpr int kEcVariantRows[] = {304, 305, 1108, 1109, 306};
constexpr int kCombinationX[] = {10, 204, 398, 592, 786};
constexpr int kCombinationWidth[] = {122, 190, 190, 190, 190};
// The same in every language.
constexpr const char* kCombinationTexts[] = {
    "1,35·g", "1,35·g + 1,50·s", "1,35·g + 1,50·q", "1,35·g + 1,50·s + 1,50·psi,0·q",
    "1,35·g + 1,50·q + 1,50·psi,0·s"};

// The variant options carry the texts of the norm in force; without one
// there are none. All ten options, created one after the other, form one
// group.
void CreateControls() {
  for (const ButtonPlace& b : kButtons) {
    CreateButton(W, b.control, b.x, kButtonY, kButtonWidth, kButtonHeight, TextTables.Message[size_t(b.row)]);
    SetFont(W, b.control, kArial12FontNumber);
  }
  const VerificationFormat format = NormInForce();
  if (format != VerificationFormat::None) {
    const int* rows = format == VerificationFormat::Din ? kDinVariantRows : kEcVariantRows;
    for (int i = 0; i < 5; ++i) {
      CreateOption(W, kFirstDeflectionVariantOption + i, kVariantX[i], kOptionY, kVariantWidth, kOptionHeight,
                   TextTables.Message[size_t(rows[i])]);
    }
  }
  for (int i = 0; i < 5; ++i) {
    CreateOption(W, kFirstCombinationOption + i, kCombinationX[i], kOptionY, kCombinationWidth[i], kOptionHeight,
                 kCombinationTexts[i]);
  }
  CreateImageControl(W, kDiagramImage, 5, 90, 980, 400, GetImageHandle(kDiagramCanvas), kSunken);
}

// Clears the canvas, computes the quantity's envelope, draws it and
// discards the envelope's lists again.
void DrawQuantity(int quantity) {
  ClearDiagramImage();
  switch (quantity) {
    case kMomentQuantity:
      ComputeMomentEnvelope();
      DrawMomentDiagram();
      ClearMomentEnvelope();
      break;
    case kShearQuantity:
      ComputeShearEnvelope();
      DrawShearDiagram();
      ClearShearEnvelope();
      break;
    case kReactionQuantity:
      ComputeReactionEnvelope();
      DrawReactionDiagram();
      ClearReactionEnvelope();
      break;
    case kDeflectionQuantity:
      ComputeDeflectionEnvelope();
      DrawDeflectionDiagram();
      ClearDeflectionEnvelope();
      break;
  }
}

// The first option of the row that is on; `remembered` when none is.
int OptionOn(int first, int last, int remembered) {
  for (int option = first; option <= last; ++option) {
    if (GetState(W, option) == 1) return option;
  }
  return remembered;
}

// Moment, shear and reactions show the combination row with the
// combination chosen last; the variant that was on is kept for the
// deflection view. The ten options are one group, so the hidden row keeps
// no selection.
void ShowCombinationView(int quantity) {
  DiagramState.SelectedDeflectionVariant =
      OptionOn(kFirstDeflectionVariantOption, kLastDeflectionVariantOption, DiagramState.SelectedDeflectionVariant);
  SetState(W, DiagramState.SelectedCombination, 1);
  ShowCombinationOptions();
  DrawQuantity(quantity);
  DiagramState.ShownQuantity = quantity;
}

// A click on a combination option records it at once, so the option on
// here is the remembered one, 505 included.
void ShowDeflectionView() {
  DiagramState.SelectedCombination =
      OptionOn(kFirstCombinationOption, kLastCombinationOption, DiagramState.SelectedCombination);
  ShowDeflectionVariantOptions();
  SetState(W, DiagramState.SelectedDeflectionVariant, 1);
  DrawQuantity(kDeflectionQuantity);
  DiagramState.ShownQuantity = kDeflectionQuantity;
}

void CloseAnalysisWindow() {
  EnableWindow(kMainWindow, true);
  CloseWindow(W);
  CalculationState.AnalysisDone = 0;
}

}  // namespace

void OpenAnalysisWindow() {
  if (!IsSet(kGraphicsCheck)) return;
  if (ScreenLayout.LargeScreen != 1) {
    MessageBox(TextTables.Message[kSmallScreenTitleRow], TextTables.Message[kSmallScreenTextRow]);
    return;
  }
  DiagramState.SelectedDeflectionVariant = kFirstDeflectionVariantOption;
  DiagramState.SelectedCombination = kFirstCombinationOption;
  EnableWindow(kMainWindow, false);
  if (!OpenWindow(W, 0, 0, kWidth, kHeight, TextTables.Message[kTitleRow], WindowStyle::Secondary)) {
    EnableWindow(kMainWindow, true);
    return;
  }
  CreateControls();
  if (!Exists(W, kDiagramImage)) {
    CloseWindow(W);
    EnableWindow(kMainWindow, true);
    return;
  }
  // A close box the window manager adds closes the window as 305 does.
  SetCloseControl(W, kCloseAnalysisButton);
  DiagramState.ShownQuantity = kMomentQuantity;
  ShowCombinationOptions();
  SetState(W, kFirstCombinationOption, 1);
  DrawQuantity(kMomentQuantity);
}

void DispatchAnalysisWindowControl(int control) {
  switch (control) {
    case kMomentDiagramButton: ShowCombinationView(kMomentQuantity); return;
    case kShearDiagramButton: ShowCombinationView(kShearQuantity); return;
    case kReactionDiagramButton: ShowCombinationView(kReactionQuantity); return;
    case kDeflectionDiagramButton: ShowDeflectionView(); return;
    case kCloseAnalysisButton: CloseAnalysisWindow(); return;
    case kPrintDiagramButton: PrintDiagram(); return;
  }
  if (control >= kFirstCombinationOption && control <= kLastCombinationOption) {
    DiagramState.SelectedCombination = control;
    // The combination row is hidden while the deflection is shown.
    if (DiagramState.ShownQuantity >= kMomentQuantity && DiagramState.ShownQuantity <= kReactionQuantity) {
      DrawQuantity(DiagramState.ShownQuantity);
    }
  }
  if (control >= kFirstDeflectionVariantOption && control <= kLastDeflectionVariantOption) {
    DrawQuantity(kDeflectionQuantity);
  }
}

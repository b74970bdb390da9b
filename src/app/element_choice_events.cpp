#include "app/element_choice_events.h"

#include <cstdint>
#include <string>

#include "catalogue/catalogue_vocabulary.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_banner.h"
#include "input/element_choices.h"
#include "input/element_loading.h"
#include "input/snow_fill_inputs.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

namespace {

constexpr int W = kMainWindow;

// Stores the list's text in its snapshot; false when the user chose the text
// it already showed.
bool TakeNewChoice(int combo, std::string& snapshot) {
  const std::string text = platform::GetText(W, combo);
  if (text == snapshot) return false;
  snapshot = text;
  return true;
}

void ReloadChosenElement() {
  CurrentElement.Found = 0;
  ReloadElement();
  ProjectState.Saved = 0;
}

// A fire class without an element is a slip; with one, the user learns that
// the fire design checks the residual section only.
void ShowFireClassNotes() {
  const auto& message = TextTables.Message;
  if (AnyElementChoiceOpen()) {
    platform::MessageBox(message[619], message[620]);
  } else if (platform::GetState(W, kFireClassCombo) > 0) {
    const std::string fireClass = platform::GetText(W, kFireClassCombo);
    platform::MessageBox(message[1116], message[1117] + fireClass + " " + message[1123] + "\n" + message[1120]);
  }
}

}  // namespace

void TakeChoiceSnapshots() {
  ElementSelection.ModelText = platform::GetText(W, kElementModelCombo);
  ElementSelection.SurfaceText = platform::GetText(W, kSurfaceCombo);
  ElementSelection.LayerText = platform::GetText(W, kLayerVariantCombo);
  ElementSelection.ProfileText = platform::GetText(W, kProfileCombo);
  ElementSelection.HeightText = platform::GetText(W, kElementHeightCombo);
  ElementSelection.FireClassText = platform::GetText(W, kFireClassCombo);
}

// A cavity fill can trickle through an open acoustic soffit of a rib element
// that has no layer on top.
void WarnOfFillThroughAcousticSoffit() {
  const int model = ShownModelRow();
  const bool ribModel = model >= kFirstModelRow && model <= kFirstModelRow + 2;  // the three "Rippe" models
  const int profile = ShownProfileRow();
  const bool openSoffit = profile == kAcousticProfileRow || profile == kLowAbsorptionProfileRow;
  if (!ribModel || ShownLayerVariantRow() != kNoTopLayerRow || ShownSurfaceRow() != kVisibleSurfaceRow ||
      !openSoffit)
    return;
  const auto& message = TextTables.Message;
  platform::MessageBox(message[285], message[286] + "\n" + message[287] + "\n" + message[288]);
}

// The parts of the element's description that the load sketch and the
// report append to the model's name.
void TakeDescriptionParts() {
  const auto& message = TextTables.Message;
  ElementSelection.LayerText = platform::GetText(W, kLayerVariantCombo);
  ElementSelection.HeightItem = static_cast<std::uint8_t>(platform::GetState(W, kElementHeightCombo));

  const int profile = ShownProfileRow();
  if (profile == kAcousticProfileRow) ElementSelection.ProfilePart = "_a50g_" + message[kAcousticProfileRow];
  if (profile == kLowAbsorptionProfileRow) ElementSelection.ProfilePart = "_a0_" + message[kAcousticProfileRow];
  if (profile == kClosedProfileRow) ElementSelection.ProfilePart = "_a0";
  if (profile >= kFirstAcousticModelProfileRow) ElementSelection.ProfilePart = message[profile];

  const int variant = ShownLayerVariantRow();
  if (variant == kAcousticPlainRow) {
    ElementSelection.LayerPart = "";
  } else if (variant == kAcousticInsulatedRow) {
    ElementSelection.LayerPart = "_z0_ql-d";
  } else if (variant == kAcousticInsulatedTopRow) {
    ElementSelection.LayerPart = "_z26_ql-d";
  } else {
    ElementSelection.LayerPart = platform::GetText(W, kLayerVariantCombo);
  }

  ElementSelection.SurfacePart = ShownSurfaceRow() == kNsiSurfaceRow ? "_NSI" : "";
}

void ReloadElement() {
  DrawElementBanner();
  LoadSelectedElement();
  ComputeElementConstants();
  DrawElementBanner();
  // The banner lines stay in ElementBanner; the element's texts need no
  // further store.
  TakeChoiceSnapshots();
}

void OnElementModelChoice() {
  if (!TakeNewChoice(kElementModelCombo, ElementSelection.ModelText)) return;
  FillSurfaceChoices();
  ReloadChosenElement();
  // Another model may bring another kind of fill.
  FillDensityChoices();
}

void OnSurfaceChoice() {
  if (!TakeNewChoice(kSurfaceCombo, ElementSelection.SurfaceText)) return;
  FillLayerVariantChoices();
  ReloadChosenElement();
}

void OnLayerVariantChoice() {
  if (!TakeNewChoice(kLayerVariantCombo, ElementSelection.LayerText)) return;
  FillProfileAndFireClassChoices();
  ReloadChosenElement();
}

// The warning answers the choice itself, also of the profile already shown:
// whether it comes must not hang on the element chosen before.
void OnProfileChoice() {
  if (TakeNewChoice(kProfileCombo, ElementSelection.ProfileText)) {
    FillHeightChoices();
    ReloadChosenElement();
  }
  WarnOfFillThroughAcousticSoffit();
}

void OnElementHeightChoice() {
  if (!TakeNewChoice(kElementHeightCombo, ElementSelection.HeightText)) return;
  ReloadChosenElement();
  TakeDescriptionParts();
}

void OnFireClassChoice() {
  if (!TakeNewChoice(kFireClassCombo, ElementSelection.FireClassText)) return;
  CurrentElement.Found = 0;
  ShowFireClassNotes();
  ReloadElement();
  ProjectState.Saved = 0;
}

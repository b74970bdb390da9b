#include "section/editor/editor_events.h"

#include <cstdint>
#include <initializer_list>

#include "platform/controls.h"
#include "platform/events.h"
#include "platform/text.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/cross_section_file.h"
#include "section/editor/editor_apply.h"
#include "section/editor/editor_checks.h"
#include "section/editor/editor_field_handlers.h"
#include "section/editor/editor_model_reads.h"
#include "section/editor/editor_navigation.h"
#include "section/editor/editor_refresh.h"
#include "section/editor/section_form_capture.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/model/material_table.h"
#include "section/picture/form_window.h"

namespace {

int LayerCount() { return CrossSectionModel.LayerCount; }
bool Between(int control, int low, int high) { return control >= low && control <= high; }

void FormatAndSetUp() {
  FormatEditorNumberFields();
  SetUpEditorControls();
}

// The refresh tail of most rows.
void Tail() {
  DrawFormPicture();
  FormatAndSetUp();
  HandleFillAreaInput();
}

void ApplyCrossLayerRulesToAll() {
  for (int i = 1; i <= LayerCount(); ++i) ApplyCrossLayerRules(i);
}

void OnLayerCount(int) {
  if (platform::GetState(EditorWindow(), kLayerCountCombo) == LayerCount() - 1) return;
  CrossSectionModel.IsNewSection = 0;
  UpdateLayerRowVisibility();
  BuildLayerRows();
  RefreshLayerFields();
  ReadMaterialSelections();
  RecomputeLayerThicknesses();
  CheckBoardAndJointSum();
  CheckLayerNetWidth();
  ApplyCrossLayerRulesToAll();
  CheckContactJointWidth();
  UpdateGlulamOptions();
  ReadGlulamOptions();
  FillMaterialCombos();
  NormaliseAbsorberFields();
  DrawFormPicture();
  FormatAndSetUp();
  BuildEditorFocusLists();
}

void OnBoardDetail(int) {
  CrossSectionModel.BoardDetailMode = std::uint8_t(EditorOn(kBoardDetailCheck));
  RefreshAndCheckLayerRows();
  ReadGlulamOptions();
  DrawFormPicture();
  FormatAndSetUp();
  BuildEditorFocusLists();
  ShowTopCrossLayerBlock();
  ShowAcousticBottomBlock();
  UpdateAbsorberFields();
  HandleFillKindCombo();
}

// A cross layer has no block joint above or below it and is no glulam layer.
void OnCrossLayerCheck(int control) {
  const int window = EditorWindow();
  const int i = control - kCrossLayerCheck;
  const bool crossLayer = EditorOn(control);
  CrossSectionModel.IsCrossLayer[i] = std::uint8_t(crossLayer);
  if (crossLayer) platform::SetState(window, kGlulamOption + i, 0);
  platform::Enable(window, kGlulamOption + i, !crossLayer);
  ApplyBlockJointRule();
  RefreshBoardWidthFields(i);
  ApplyCrossLayerRules(i);
  if (EditorOn(kBoardDetailCheck)) {
    CheckBoardAndJointSum();
    ComputeNetAndContactWidths();
  }
  CheckCrossLayerShare();
  CheckBoardWidth();
  CheckLayerNetWidth();
  CheckContactJointWidth();
  BuildEditorFocusLists();
  UpdateGlulamOptions();
  ReadGlulamOptions();
  FillMaterialCombos();
  UpdateAbsorberFields();
  Tail();
}

void OnElementWidth(int) {
  CheckElementWidth();
  if (EditorOn(kBoardDetailCheck)) ComputeNetAndContactWidths();
  Tail();
}

void OnMaterial(int) {
  ReadMaterialSelections();
  DrawFormPicture();
}

void LockLayerTwoFields() {
  const int window = EditorWindow();
  if (EditorOn(kBoardDetailCheck)) {
    for (int j = 0; j <= 11; ++j) {
      if (BoardFieldKept(true, j)) continue;
      platform::Enable(window, BoardWidthField(2, j), false);
      platform::SetText(window, BoardWidthField(2, j), "");
    }
    for (int field : {BoardWidthField(2, 12), kNetWidthField + 2}) {
      platform::Enable(window, field, false);
      platform::SetText(window, field, platform::RightAlign("0 ", 8));
    }
  } else {
    platform::SetText(window, BoardWidthField(2, 0), "");
    platform::SetText(window, BoardWidthField(2, 12), "");
    platform::Enable(window, kNetWidthField + 2, false);
    platform::SetText(window, kNetWidthField + 2, "");
    platform::Enable(window, kNetWidthField + 3, true);
  }
}

void ReleaseLayerTwo() {
  const int window = EditorWindow();
  platform::Enable(window, kCrossLayerCheck + 2, true);
  platform::Enable(window, kFingerJointBottomCheck, true);
  ApplyCrossLayerRulesToAll();
  ReadGlulamOptions();
  FillMaterialCombos();
  DrawFormPicture();
  FormatAndSetUp();
}

// An acoustic layer 1 needs layer 2 as a cross layer above it and no finger
// joint at the bottom. Another material unlocks both but leaves them as they
// are; so does an acoustic choice that a third cross layer refused.
void ApplyAcousticLayerRule(int) {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  if (m.MaterialIndex[1] == kAcousticBoardItem) {
    platform::SetState(window, kCrossLayerCheck + 2, 1);
    platform::Enable(window, kCrossLayerCheck + 2, false);
    ApplyFingerJointBottomRule();
    m.IsCrossLayer[2] = 1;
    if (m.CrossLayerShare[2] == 0) m.CrossLayerShare[2] = 100;
    platform::SetState(window, kCrossLayerCheck + 3, 0);
    m.IsCrossLayer[3] = 0;
    if (LayerCount() > 4 && !EditorOn(kCrossLayerCheck + 5)) platform::Enable(window, kCrossLayerCheck + 4, true);
    ApplyCrossLayerRulesToAll();
    ApplyBlockJointRule();
    if (m.MaterialIndex[1] == kAcousticBoardItem) {
      UpdateGlulamOptions();
      ReadGlulamOptions();
      FillMaterialCombos();
      DrawFormPicture();
      LockLayerTwoFields();
      FormatAndSetUp();
      return;
    }
  }
  ReleaseLayerTwo();
}

void OnThickness(int) {
  RecomputeLayerThicknesses();
  UpdateGlulamOptions();
  ReadGlulamOptions();
  FillMaterialCombos();
  NormaliseAbsorberFields();
  Tail();
}

void OnShare(int) {
  CheckCrossLayerShare();
  Tail();
}

void OnCrossBoardWidth(int) {
  CheckBoardWidth();
  Tail();
}

void Draw(int) { DrawFormPicture(); }

// A no-choice option ("kein BSSH", "keine Blockfuge") and the per-layer
// checks base + i, i = first..n-1, exclude each other; with no check left
// on, the no-choice option comes back.
void ApplyExclusiveChoice(int control, int noChoice, int base, int first) {
  const int window = EditorWindow();
  const int last = LayerCount() - 1;
  if (control == noChoice) {
    if (!EditorOn(noChoice)) return;
    for (int i = last; i >= first; --i) platform::SetState(window, base + i, 0);
    return;
  }
  if (EditorOn(control)) {
    platform::SetState(window, noChoice, 0);
    return;
  }
  for (int i = first; i <= last; ++i) {
    if (EditorOn(base + i)) return;
  }
  platform::SetState(window, noChoice, 1);
}

void OnGlulam(int control) {
  ApplyExclusiveChoice(control, kGlulamOption + 1, kGlulamOption, 2);
  ReadGlulamOptions();
  FillMaterialCombos();
  Tail();
}

void OnBlockJoint(int control) {
  ApplyExclusiveChoice(control, kBlockJointOption, kBlockJointOption, 1);
  DrawFormPicture();
}

void OnFingerJoints(int) {
  CrossSectionModel.FingerJointBottom = std::uint8_t(EditorOn(kFingerJointBottomCheck));
  CrossSectionModel.FingerJointTop = std::uint8_t(EditorOn(kFingerJointTopCheck));
}

void RedrawDetailBlock() {
  NormaliseAbsorberFields();
  DrawFormPicture();
  RecomputeLayerThicknesses();
  FormatAndSetUp();
}

void OnTopBlockCheck(int) {
  ShowTopCrossLayerBlock();
  RedrawDetailBlock();
  HandleFillAreaInput();
}

void OnTopBlockField(int) {
  HandleTopCrossLayerField();
  RedrawDetailBlock();
  HandleFillKindCombo();
}

void OnTopCrossBoardCheck(int) {
  HandleTopCrossLayerField();
  Tail();
}

void OnBottomBlockCheck(int) {
  ShowAcousticBottomBlock();
  RedrawDetailBlock();
  HandleFillAreaInput();
}

void OnBottomBlockField(int) {
  HandleAcousticBottomField();
  RedrawDetailBlock();
  HandleFillAreaInput();
}

void OnBottomBlockChecks(int) {
  HandleAcousticBottomField();
  Tail();
}

void OnAbsorberFields(int) {
  NormaliseAbsorberFields();
  DrawFormPicture();
  FormatAndSetUp();
}

void OnFillKind(int) { HandleFillKindCombo(); }
void OnFillArea(int) { HandleFillAreaInput(); }
void OnExtraDeadLoad(int) { ReadExtraDeadLoadField(); }
void OnMaterialNorm(int) { LoadMaterialTable(); }
void Nothing(int) {}

void OnBoardField(int control) {
  CheckBoardAndJointSum(control);
  DrawFormPicture();
  ComputeNetAndContactWidths();
  CheckContactJointWidth();
  FormatAndSetUp();
  HandleFillAreaInput();
}

void OnNetWidth(int) {
  CheckLayerNetWidth();
  CheckContactJointWidth();
  Tail();
}

void OnContactJoint(int) {
  CheckContactJointWidth();
  Tail();
}

bool IsOneOf(int control, std::initializer_list<int> controls) {
  for (int c : controls) {
    if (c == control) return true;
  }
  return false;
}

struct Reaction {
  bool (*matches)(int control);
  bool clearsError;
  bool onLeaveOnly;
  void (*run)(int control);
};

// clang-format off
const Reaction kReactions[] = {
    {[](int c) { return c == kDinOption || c == kEcOption; },                  false, false, OnMaterialNorm},
    {[](int c) { return c == kLayerCountCombo; },                              true,  false, OnLayerCount},
    {[](int c) { return c == kBoardDetailCheck; },                             true,  false, OnBoardDetail},
    {[](int c) { return c == kExtraDeadLoadField; },                           false, true,  OnExtraDeadLoad},
    {[](int c) { return Between(c, kCrossLayerCheck + 2, kCrossLayerCheck + LayerCount() - 1); },
                                                                               true,  false, OnCrossLayerCheck},
    {[](int c) { return c == kElementWidthField; },                            true,  true,  OnElementWidth},
    {[](int c) { return Between(c, kMaterialCombo + 1, kMaterialCombo + 8); }, true,  false, OnMaterial},
    {[](int c) { return c == kMaterialCombo + 1 && LayerCount() > 2; },        false, false, ApplyAcousticLayerRule},
    {[](int c) { return Between(c, kThicknessField + 1, kThicknessField + 8); }, true, true, OnThickness},
    {[](int c) { return Between(c, kCrossLayerShareField + 2, kCrossLayerShareField + 7); }, true, true, OnShare},
    {[](int c) { return Between(c, kCrossBoardWidthField + 2, kCrossBoardWidthField + 7); },
                                                                               true,  true,  OnCrossBoardWidth},
    {[](int c) { return Between(c, kCrossBoardCheck + 2, kCrossBoardCheck + 7); }, false, false, Draw},
    {[](int c) { return Between(c, kGlulamOption + 1, kGlulamOption + 8) && platform::Exists(EditorWindow(), c); },
                                                                               true,  false, OnGlulam},
    {[](int c) { return Between(c, kBlockJointOption, kBlockJointOption + 7) && platform::Exists(EditorWindow(), c); },
                                                                               false, false, OnBlockJoint},
    {[](int c) { return c == kFingerJointBottomCheck || c == kFingerJointTopCheck; }, true, false, OnFingerJoints},
    {[](int c) { return c == kTopCrossLayerCheck; },                           true,  false, OnTopBlockCheck},
    {[](int c) { return IsOneOf(c, {kTopThicknessField, kTopBlockOffsetField, kTopBlockShareField,
                                    kTopBlockWidthField, kTopCrossBoardWidthField}); },
                                                                               true,  true,  OnTopBlockField},
    {[](int c) { return c == kTopCrossBoardCheck; },                           true,  false, OnTopCrossBoardCheck},
    {[](int c) { return c == kAcousticBottomCheck; },                          true,  false, OnBottomBlockCheck},
    {[](int c) { return IsOneOf(c, {kBottomThicknessLowField, kBottomThicknessHighField, kBottomBlockOffsetField,
                                    kBottomBlockShareField, kBottomBlockWidthField, kCrossBoardWidthField}); },
                                                                               true,  true,  OnBottomBlockField},
    {[](int c) { return c == kBottomSlotsCheck || c == kCrossBoardCheck; },    true,  false, OnBottomBlockChecks},
    {[](int c) { return IsOneOf(c, {kAbsorberField, kDimensionLineFieldA, kDimensionLineFieldB}); },
                                                                               true,  true,  OnAbsorberFields},
    {[](int c) { return c == kFillKindCombo; },                                true,  false, OnFillKind},
    {[](int c) { return c == kAutoFillAreaCheck; },                            true,  false, OnFillArea},
    {[](int c) { return c == kFillAreaField; },                                true,  true,  OnFillArea},
    // Also the top block's share and width fields, which lie in this range.
    {[](int c) { return Between(c, BoardWidthField(1, 0), BoardWidthField(8, 12)); }, true, true, OnBoardField},
    {[](int c) { return Between(c, kNetWidthField + 1, kNetWidthField + 8); }, true,  true,  OnNetWidth},
    {[](int c) { return Between(c, kBlockJointOption + 1, kBlockJointOption + 8); }, true, false, Nothing},
    {[](int c) { return Between(c, kContactJointField + 1, kContactJointField + 8); }, true, true, OnContactJoint},
};
// clang-format on

// The buttons each end the event's reactions: Apply and Close may have
// closed the window, as `exit` tells.
bool RunButton(int control, EditorExit& exit) {
  switch (control) {
    case kNewButton: StartNewSection(); return true;
    case kOpenButton: OnOpenButton(); return true;
    case kSaveButton: OnSaveButton(); return true;
    case kApplyButton:
      if (ApplyCrossSection()) exit = EditorExit::Applied;
      return true;
    case kCloseEditorButton:
      if (CloseCrossSectionEditor()) exit = EditorExit::Closed;
      return true;
    default: return false;
  }
}

}  // namespace

EditorExit RunCrossSectionEditorReactions(int control, int subtype) {
  EditorExit exit = EditorExit::Stayed;
  if (RunButton(control, exit)) return exit;
  const bool leaving = subtype == platform::kSubtypeFocusLost;
  for (const Reaction& reaction : kReactions) {
    if (!reaction.matches(control)) continue;
    if (reaction.clearsError) CrossSectionInputError = 0;
    if (!reaction.onLeaveOnly || leaving) reaction.run(control);
  }
  return exit;
}

#include "section/editor/editor_section_view.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/editor_checks.h"
#include "section/editor/editor_field_handlers.h"
#include "section/editor/editor_model_reads.h"
#include "section/editor/editor_navigation.h"
#include "section/editor/editor_refresh.h"
#include "section/editor/section_form_capture.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/form_window.h"

namespace {

using platform::RightAlign;

void SetText(int control, const std::string& text) { platform::SetText(EditorWindow(), control, text); }
void SetState(int control, int state) { platform::SetState(EditorWindow(), control, state); }

std::string Whole(std::int32_t value) { return std::to_string(value); }

// The rows shown so far hidden, before the section's rows are built.
void HideShownRows() { HideLayerRows(platform::GetState(EditorWindow(), kLayerCountCombo) + 1); }

// Each layer is written in the order a user would have entered it, so that
// each refresh procedure meets the form it expects.
void ShowLayer(const CrossSectionModelRecord& s, const CrossSectionLayerRecord& layer, int i) {
  SetState(kCrossLayerCheck + i, s.IsCrossLayer[i]);
  ShowBoardWidthFields(i);
  ApplyCrossLayerRules(i);
  const bool crossLayer = EditorOn(kCrossLayerCheck + i);

  SetState(kMaterialCombo + i, s.MaterialIndex[i]);
  SetText(kThicknessField + i, s.ThicknessText[i]);
  SetText(kCrossLayerShareField + i, crossLayer ? Whole(s.CrossLayerShare[i]) : "");

  // Without board detail the model keeps the widths the fields do not show.
  const bool detail = EditorOn(kBoardDetailCheck);
  for (int j = 0; j <= 12; ++j) {
    SetText(BoardWidthField(i, j), !BoardFieldKept(crossLayer, j) || !detail ? "" : Whole(s.BoardWidth[j][i]));
  }
  // The net width as the record holds it: a float would round a large one.
  SetText(kNetWidthField + i, Whole(layer.NetWidth));
  SetText(kContactJointField + i, Whole(s.ContactJointWidth[i]));
}

void ShowSectionValues(const CrossSectionModelRecord& s) {
  SetState(kFingerJointBottomCheck, s.FingerJointBottom);
  SetText(kExtraDeadLoadField, RightAlign(platform::FormatFixed(s.ExtraDeadLoad, 2), kNumberWidth));
  SetState(kFingerJointTopCheck, s.FingerJointTop);
  ShowFingerJointBottomRule();
}

void ShowBlockJoints(const SectionFromRecord& section, int n) {
  for (int k = 0; k < n; ++k) SetState(kBlockJointOption + k, section.Form.BlockJointFlag[size_t(k)]);
  ApplyBlockJointRule();
}

// Without board detail a cross layer shows no net width.
void ClearCrossLayerNetWidths() {
  if (EditorOn(kBoardDetailCheck)) return;
  for (int i = 1; i <= CrossSectionModel.LayerCount; ++i) {
    if (EditorOn(kCrossLayerCheck + i)) SetText(kNetWidthField + i, "");
  }
}

// The combos list the glulam names where the section has its glulam layers,
// selecting the item the record gives.
void ShowGlulamJoints(const CrossSectionRecord& r) {
  for (int i = 1; i <= r.LayerCount - 1; ++i) SetState(kGlulamOption + i, r.Joints[size_t(i - 1)].Option);
  ShowGlulamItems();
  ShowTopCrossLayerBlock();
}

void ShowDetailBlocks(const CrossSectionRecord& r, const SectionPictureInput& p) {
  if (r.DetailMode()) {
    SetState(kTopCrossLayerCheck, r.TopCrossLayer);
    ShowTopCrossLayerBlock();
    if (r.HasTopBlock()) {
      SetText(kTopThicknessField, p.TopThickness);
      SetText(kTopBlockOffsetField, p.TopOffset);
      SetText(kTopBlockWidthField, p.TopWidth);
    }
  }
  ShowAcousticBottomBlock();
  if (r.DetailMode()) {
    SetState(kAcousticBottomCheck, r.AcousticBottom);
    ShowAcousticBottomBlock();
    if (r.HasBottomBlock()) {
      SetText(kBottomThicknessLowField, p.BottomThicknessLow);
      SetText(kBottomThicknessHighField, p.BottomThicknessHigh);
      SetText(kBottomBlockOffsetField, p.BottomOffset);
      SetText(kBottomBlockWidthField, p.BottomWidth);
    }
  }
  if (r.HasTopBlock()) SetText(kTopBlockShareField, p.TopShare);
  if (r.HasBottomBlock()) {
    SetText(kBottomBlockShareField, p.BottomShare);
    SetState(kBottomSlotsCheck, r.BottomSlots);
  }
}

void ShowFill(const CrossSectionRecord& r) {
  SetState(kFillKindCombo, r.FillKind);
  SetState(kAutoFillAreaCheck, r.AutoFillArea);
  SetText(kFillAreaField, platform::FormatFixed(r.FillArea, 2));
  RefreshFillAreaField();
}

void ShowCrossBoards(const CrossSectionRecord& r, const CrossSectionModelRecord& s) {
  if (r.DetailMode()) {
    for (int i = 2; i <= r.LayerCount - 1; ++i) {
      SetText(kCrossBoardWidthField + i, Whole(s.CrossBoardWidth[i]));
      ApplyCrossLayerRules(i);
      SetState(kCrossBoardCheck + i, r.CrossBoards[size_t(i)].Check);
    }
  }
  if (r.HasTopBlock()) {
    SetText(kTopCrossBoardWidthField, Whole(s.CrossBoardWidth[kTopBlockRow]));
    ShowTopCrossLayerBlock();
    SetState(kTopCrossBoardCheck, r.TopCrossBoards.Check);
  }
  if (r.HasBottomBlock()) {
    SetText(kCrossBoardWidthField + kBottomBlockRow, Whole(s.CrossBoardWidth[kBottomBlockRow]));
    ShowAcousticBottomBlock();
    SetState(kCrossBoardCheck + kBottomBlockRow, r.BottomCrossBoards.Check);
    // Showing the block turned the slots off.
    SetState(kBottomSlotsCheck, r.BottomSlots);
  }
}

// The numbers as the record holds them; the form's normalisation empties
// what does not name layers of the section.
void ShowAbsorberAndDimensionLines(const CrossSectionRecord& r) {
  if (!r.DetailMode()) return;
  SetText(kAbsorberField, Whole(r.Absorber));
  const std::array<std::int32_t, 2> lines = DimensionLineNumbers(r);
  SetText(kDimensionLineFieldA, Whole(lines[0]));
  SetText(kDimensionLineFieldB, Whole(lines[1]));
}

// The fields are written from the model the record made, which the refresh
// procedures run in between leave as it is: they work on CrossSectionModel.
void ShowRecordFields(const CrossSectionRecord& r, const SectionFromRecord& section) {
  const CrossSectionModelRecord& s = section.Model;
  const int n = s.LayerCount;
  SetState(kLayerCountCombo, n - 1);
  SetText(kElementWidthField, RightAlign(std::to_string(platform::NearestInt(s.ElementWidth)), kNumberWidth));
  SetState(kBoardDetailCheck, s.BoardDetailMode);
  // No fill yet, its kind list enabled by this section's board-detail mode:
  // a record without the marker shows no fill of its own.
  ShowNoFillInputs();
  BuildLayerRows();
  for (int i = 1; i <= n; ++i) ShowLayer(s, r.Layer(i), i);
  ShowSectionValues(s);
  ShowBlockJoints(section, n);
  ClearCrossLayerNetWidths();
  UpdateGlulamOptions();
  // Without the marker the rest stays as the form was built.
  if (r.Marker != kRecordMarker) return;
  ShowGlulamJoints(r);
  ShowDetailBlocks(r, section.Picture);
  ShowFill(r);
  ShowCrossBoards(r, s);
  ShowAbsorberAndDimensionLines(r);
}

}  // namespace

// The checks and reads that follow every open: on a section the record
// made they find the model as it is; a file whose boards or joints do not
// add up is put right as the editor puts a typed section right.
void ShowSectionInEditor(const CrossSectionRecord& record, const SectionFromRecord& section) {
  HideShownRows();
  ShowRecordFields(record, section);
  CheckBoardAndJointSum();
  if (EditorOn(kBoardDetailCheck)) ComputeNetAndContactWidths();
  CheckContactJointWidth();
  RecomputeLayerThicknesses();
  ReadGlulamOptions();
  UpdateAbsorberFields();
  NormaliseAbsorberFields();
  DrawFormPicture();
  FormatEditorNumberFields();
  SetUpEditorControls();
  BuildEditorFocusLists();
}

bool OpenRecordInEditor(const CrossSectionRecord& record) {
  const std::optional<SectionFromRecord> section =
      LoadSectionFromRecord(record, RecordSource::File, EditorOn(kDinOption), EditorOn(kEcOption));
  if (!section) {
    platform::MessageBox("Achtung", "Maximal 2 Querlagen möglich!");
    return false;
  }
  ShowSectionInEditor(record, *section);
  return true;
}

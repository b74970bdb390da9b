// Replaying a record into the editor: each field goes into the model and its
// control, and the editor's refresh operations run between the fields, so a
// loaded section passes through the same form as a typed one.
#include "section/editor/editor_record.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/controls.h"
#include "platform/text.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/editor_field_handlers.h"
#include "section/editor/editor_model_reads.h"
#include "section/editor/editor_refresh.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/model/material_table.h"
#include "section/picture/form_window.h"

namespace {

using platform::RightAlign;

// A first dimension line of 39 stands for the lines at layer 1 and layer n.
constexpr std::int32_t kWholeHeightDimension = 39;

void SetText(int control, const std::string& text) { platform::SetText(EditorWindow(), control, text); }
void SetState(int control, int state) { platform::SetState(EditorWindow(), control, state); }
bool IsOn(int control) { return platform::GetState(EditorWindow(), control) == 1; }

std::string Whole(std::int32_t value) { return std::to_string(value); }
std::string Whole(float value) { return platform::FormatFixed(value, 0); }

void ReplayLayer(const CrossSectionLayerRecord& layer, int i) {
  CrossSectionModelRecord& m = CrossSectionModel;
  m.IsCrossLayer[i] = static_cast<std::uint8_t>(layer.IsCrossLayer);
  SetState(kCrossLayerCheck + i, layer.IsCrossLayer);
  RefreshBoardWidthFields(i);
  ApplyCrossLayerRules(i);
  const bool crossLayer = IsOn(kCrossLayerCheck + i);

  m.MaterialIndex[i] = static_cast<std::uint8_t>(layer.MaterialIndex);
  SetState(kMaterialCombo + i, layer.MaterialIndex);
  m.Thickness[i] = layer.Thickness;
  SetText(kThicknessField + i, platform::FormatFixed(layer.Thickness, 1));
  m.CrossLayerShare[i] = layer.CrossLayerShare;
  SetText(kCrossLayerShareField + i, crossLayer ? Whole(layer.CrossLayerShare) : "");

  // A cross layer keeps b1, f1 and f7; without board detail the model keeps
  // the widths the fields do not show.
  const bool detail = IsOn(kBoardDetailCheck);
  for (int j = 0; j <= 12; ++j) {
    m.BoardWidth[j][i] = layer.BoardWidth[j];
    SetText(BoardWidthField(i, j), !BoardFieldKept(crossLayer, j) || !detail ? "" : Whole(layer.BoardWidth[j]));
  }

  m.NetWidth[i] = static_cast<float>(layer.NetWidth);
  SetText(kNetWidthField + i, Whole(layer.NetWidth));
  m.LayerValueA[i] = layer.LayerValueA;
  m.ContactJointWidth[i] = layer.ContactJointWidth;
  SetText(kContactJointField + i, Whole(layer.ContactJointWidth));
  m.LayerValueB[i] = layer.LayerValueB;
}

void ReplaySectionValues(const CrossSectionRecord& r) {
  CrossSectionModelRecord& m = CrossSectionModel;
  SetAnalysisUnitValues(m);
  m.FingerJointBottom = static_cast<std::uint8_t>(r.FingerJointBottom);
  SetState(kFingerJointBottomCheck, r.FingerJointBottom);
  m.ExtraDeadLoad = r.ExtraDeadLoad;
  SetText(kExtraDeadLoadField, RightAlign(platform::FormatFixed(r.ExtraDeadLoad, 2), kNumberWidth));
  m.FingerJointTop = static_cast<std::uint8_t>(r.FingerJointTop);
  SetState(kFingerJointTopCheck, r.FingerJointTop);
}

// No block joint beside a cross layer; "keine Blockfuge" when no option is
// left on, also when the only joints the record selects lie beside a cross
// layer: a group without any option on would save other bytes than it read.
void ReplayBlockJoints(const CrossSectionRecord& r) {
  const int window = EditorWindow();
  const int n = r.LayerCount;
  std::array<std::uint8_t, 10> states{};
  std::array<std::uint8_t, 10> crossLayer{};
  for (int k = 0; k < n; ++k) states[size_t(k)] = std::uint8_t(r.BlockJoints[size_t(k)]);
  for (int i = 1; i <= n; ++i) crossLayer[size_t(i)] = std::uint8_t(IsOn(kCrossLayerCheck + i));
  states = BlockJointsBesideCrossLayers(states, crossLayer, n);
  for (int k = 0; k < n; ++k) SetState(kBlockJointOption + k, states[size_t(k)]);
  for (int i = 2; i <= n - 1; ++i) {
    if (crossLayer[size_t(i)] != 1) continue;
    for (int option : {kBlockJointOption + i - 1, kBlockJointOption + i}) platform::Enable(window, option, false);
  }
}

// The acoustic layer 1 has no bottom finger joint.
void ApplyAcousticLayerRule() {
  if (FingerJointBottomAllowed(platform::GetState(EditorWindow(), kMaterialCombo + 1))) return;
  SetState(kFingerJointBottomCheck, 0);
  platform::Enable(EditorWindow(), kFingerJointBottomCheck, false);
  CrossSectionModel.FingerJointBottom = 0;
}

// Without board detail a cross layer shows no net width. The file reader
// empties these fields after its closing checks, which do not touch them
// without board detail, so both readers empty them here.
void ClearCrossLayerNetWidths() {
  if (IsOn(kBoardDetailCheck)) return;
  for (int i = 1; i <= CrossSectionModel.LayerCount; ++i) {
    if (IsOn(kCrossLayerCheck + i)) SetText(kNetWidthField + i, "");
  }
}

// The item of the last joint whose option is set is selected while the
// material combos get their lists.
void ReplayGlulamJoints(const CrossSectionRecord& r) {
  CrossSectionModelRecord& m = CrossSectionModel;
  for (int i = 1; i <= r.LayerCount - 1; ++i) {
    const GlulamJointRecord& joint = r.Joints[i - 1];
    SetState(kGlulamOption + i, joint.Option);
    if (!IsOn(kGlulamOption + i)) continue;
    m.LoadedGlulamItem = joint.Item;
    m.RestoreGlulamItem = 1;
    m.GlulamLayer = i;
  }
  FillMaterialCombos();
  m.RestoreGlulamItem = 0;
  ShowTopCrossLayerBlock();
}

void ReplayDetailBlocks(const CrossSectionRecord& r, int thicknessDecimals) {
  if (r.DetailMode()) {
    SetState(kTopCrossLayerCheck, r.TopCrossLayer);
    ShowTopCrossLayerBlock();
    if (r.HasTopBlock()) {
      SetText(kTopThicknessField, platform::FormatFixed(r.TopThickness, thicknessDecimals));
      SetText(kTopBlockOffsetField, Whole(r.TopOffset));
      SetText(kTopBlockWidthField, Whole(r.TopWidth));
    }
  }
  ShowAcousticBottomBlock();
  if (r.DetailMode()) {
    SetState(kAcousticBottomCheck, r.AcousticBottom);
    ShowAcousticBottomBlock();
    if (r.HasBottomBlock()) {
      SetText(kBottomThicknessLowField, platform::FormatFixed(r.BottomThicknessLow, thicknessDecimals));
      SetText(kBottomThicknessHighField, platform::FormatFixed(r.BottomThicknessHigh, thicknessDecimals));
      SetText(kBottomBlockOffsetField, Whole(r.BottomOffset));
      SetText(kBottomBlockWidthField, Whole(r.BottomWidth));
    }
  }
  if (r.HasTopBlock()) SetText(kTopBlockShareField, Whole(r.TopShare));
  if (r.HasBottomBlock()) {
    SetText(kBottomBlockShareField, Whole(r.BottomShare));
    SetState(kBottomSlotsCheck, r.BottomSlots);
  }
}

void ReplayFill(const CrossSectionRecord& r) {
  HandleFillKindCombo();
  SetState(kFillKindCombo, r.FillKind);
  SetState(kAutoFillAreaCheck, r.AutoFillArea);
  SetText(kFillAreaField, platform::FormatFixed(r.FillArea, 2));
  HandleFillAreaInput();
}

void ReplayCrossBoards(const CrossSectionRecord& r) {
  CrossSectionModelRecord& m = CrossSectionModel;
  if (r.DetailMode()) {
    for (int i = 2; i <= r.LayerCount - 1; ++i) {
      m.CrossBoardWidth[i] = r.CrossBoards[i].Width;
      SetText(kCrossBoardWidthField + i, Whole(r.CrossBoards[i].Width));
      ApplyCrossLayerRules(i);
      SetState(kCrossBoardCheck + i, r.CrossBoards[i].Check);
    }
  }
  if (r.HasTopBlock()) {
    m.CrossBoardWidth[kTopBlockRow] = r.TopCrossBoards.Width;
    SetText(kTopCrossBoardWidthField, Whole(r.TopCrossBoards.Width));
    ShowTopCrossLayerBlock();
    SetState(kTopCrossBoardCheck, r.TopCrossBoards.Check);
  }
  if (r.HasBottomBlock()) {
    m.CrossBoardWidth[kBottomBlockRow] = r.BottomCrossBoards.Width;
    SetText(kCrossBoardWidthField + kBottomBlockRow, Whole(r.BottomCrossBoards.Width));
    ShowAcousticBottomBlock();
    SetState(kCrossBoardCheck + kBottomBlockRow, r.BottomCrossBoards.Check);
    // Showing the block turned the slots off.
    SetState(kBottomSlotsCheck, r.BottomSlots);
  }
}

void ReplayAbsorberAndDimensionLines(const CrossSectionRecord& r) {
  if (!r.DetailMode()) return;
  SetText(kAbsorberField, Whole(r.Absorber));
  if (r.DimensionLineA == kWholeHeightDimension) {
    SetText(kDimensionLineFieldA, "1");
    SetText(kDimensionLineFieldB, Whole(std::int32_t{r.LayerCount}));
  } else {
    SetText(kDimensionLineFieldA, Whole(r.DimensionLineA));
    SetText(kDimensionLineFieldB, Whole(r.DimensionLineB));
  }
}

}  // namespace

void ReplayCrossSectionRecord(const CrossSectionRecord& r, RecordSource source) {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int n = r.LayerCount;
  m.AcousticScaled = 0;

  m.LayerCount = static_cast<std::uint8_t>(n);
  SetState(kLayerCountCombo, n - 1);
  m.ElementWidth = r.ElementWidth;
  SetText(kElementWidthField, RightAlign(std::to_string(platform::NearestInt(r.ElementWidth)), kNumberWidth));
  m.BoardDetailMode = static_cast<std::uint8_t>(r.BoardDetailMode);
  SetState(kBoardDetailCheck, r.BoardDetailMode);
  BuildLayerRows();

  for (int i = 1; i <= n; ++i) ReplayLayer(r.Layer(i), i);
  ReplaySectionValues(r);
  ReplayBlockJoints(r);
  ApplyAcousticLayerRule();
  ClearCrossLayerNetWidths();
  // The element loader takes the thicknesses here already.
  if (source == RecordSource::Catalogue) RecomputeLayerThicknesses();
  UpdateGlulamOptions();

  // Without the marker the rest stays as the form was built.
  if (r.Marker != kRecordMarker) return;

  ReplayGlulamJoints(r);
  ReplayDetailBlocks(r, source == RecordSource::File ? 1 : 0);
  ReplayFill(r);
  ReplayCrossBoards(r);
  ReplayAbsorberAndDimensionLines(r);
}

#include "section/editor/editor_refresh.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor/editor_controls.h"
#include "section/editor/editor_model_reads.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"
#include "section/picture/form_window.h"

namespace {

constexpr float kGlulamThicknessLimit = 40.1f;  // mm; thicker layers cannot be glulam

bool InnerLayer(int layer) { return layer > 1 && layer < CrossSectionModel.LayerCount; }
bool InnerCrossLayer(int layer) { return InnerLayer(layer) && EditorOn(kCrossLayerCheck + layer); }
bool AcousticLayerOneChosen() { return platform::GetState(EditorWindow(), kMaterialCombo + 1) == kAcousticBoardItem; }

// Only the checks of the form's rows are addressed, never those of rows an
// earlier, larger build left hidden.
void EnableLayerCheck(int layer, bool enabled) {
  if (layer < 1 || layer > CrossSectionModel.LayerCount) return;
  platform::Enable(EditorWindow(), kCrossLayerCheck + layer, enabled);
}

void EnableAllLayerChecks(bool enabled) {
  for (int r = 1; r <= CrossSectionModel.LayerCount; ++r) EnableLayerCheck(r, enabled);
}

void LockNeighbours(int layer) {
  EnableLayerCheck(layer - 1, false);
  EnableLayerCheck(layer + 1, false);
}

void SetBoardField(int layer, int j, const std::string& text, bool enabled) {
  const int field = BoardWidthField(layer, j);
  platform::SetText(EditorWindow(), field, text);
  platform::Enable(EditorWindow(), field, enabled);
}

// Counts the checked cross layers and keeps the first two as the marks.
int CountCrossLayers(int& third) {
  CrossSectionModelRecord& m = CrossSectionModel;
  int count = 0;
  third = 0;
  m.CrossLayerMarks[1] = 0;
  m.CrossLayerMarks[2] = 0;
  for (int r = 1; r <= m.LayerCount; ++r) {
    if (!EditorOn(kCrossLayerCheck + r)) continue;
    ++count;
    if (count <= 2) m.CrossLayerMarks[count] = std::uint8_t(r);
    if (count == 3) third = r;
  }
  m.CrossLayerMarkCount = std::uint8_t(count > 2 ? 2 : count);
  return count;
}

// A third cross layer is refused. It can only come from the acoustic layer
// turning layer 2 on (undone with the material): the form lets no third
// check be ticked, and Open refuses a file that holds one. Any other third
// one, the one found last, goes off. The model then follows the checks.
void RefuseThirdCrossLayers() {
  const int window = EditorWindow();
  int third = 0;
  while (CountCrossLayers(third) > 2) {
    platform::MessageBox("Achtung", "Maximal 2 Querlagen möglich!");
    CrossSectionInputError = 1;
    if (EditorOn(kCrossLayerCheck + 2)) {
      platform::SetState(window, kCrossLayerCheck + 2, 0);
      platform::SetState(window, kMaterialCombo + 1, 0);
    } else {
      platform::SetState(window, kCrossLayerCheck + third, 0);
    }
    EnableLayerCheck(2, true);
    EnableLayerCheck(3, true);
    ReadCrossLayerChecks();
    ReadMaterialSelections();
  }
}

void OpenCrossLayerFields(int layer) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  platform::SetText(window, kCrossLayerShareField + layer, NumberText(m.CrossLayerShare[layer]));
  platform::Enable(window, kCrossLayerShareField + layer, true);
  platform::Enable(window, kCrossBoardWidthField + layer, true);
  platform::SetText(window, kCrossBoardWidthField + layer, NumberText(m.CrossBoardWidth[layer]));
  platform::Enable(window, kCrossBoardCheck + layer, true);
  platform::SetState(window, kCrossBoardCheck + layer, 0);
}

void CloseCrossLayerFields(int layer) {
  const int window = EditorWindow();
  for (int field : {kCrossLayerShareField + layer, kCrossBoardWidthField + layer}) {
    platform::Enable(window, field, false);
    platform::SetText(window, field, "");
  }
  platform::SetState(window, kCrossBoardCheck + layer, 0);
  platform::Enable(window, kCrossBoardCheck + layer, false);
}

void ApplyCheckedLayerRules(int layer) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  LockNeighbours(layer);
  RefuseThirdCrossLayers();
  if (m.CrossLayerMarkCount == 2) {
    EnableAllLayerChecks(false);
    EnableLayerCheck(m.CrossLayerMarks[1], true);
    EnableLayerCheck(m.CrossLayerMarks[2], true);
    if (AcousticLayerOneChosen() && EditorOn(kCrossLayerCheck + 2)) EnableLayerCheck(2, false);
  }
}

void ApplyUncheckedLayerRules(int layer) {
  CrossSectionModelRecord& m = CrossSectionModel;
  if (layer == m.CrossLayerMarks[1]) {
    --m.CrossLayerMarkCount;
    m.CrossLayerMarks[1] = m.CrossLayerMarks[2];
    m.CrossLayerMarks[2] = 0;
    EnableAllLayerChecks(true);
    if (m.CrossLayerMarkCount == 1) {
      LockNeighbours(m.CrossLayerMarks[1]);
      if (m.MaterialIndex[1] == kAcousticBoardItem) {
        EnableLayerCheck(2, false);
        EnableLayerCheck(3, false);
      }
    }
  } else if (layer == m.CrossLayerMarks[2]) {
    --m.CrossLayerMarkCount;
    m.CrossLayerMarks[2] = 0;
    EnableAllLayerChecks(true);
    if (m.CrossLayerMarks[1] != 0) LockNeighbours(m.CrossLayerMarks[1]);
  }
  if (AcousticLayerOneChosen()) EnableLayerCheck(2, false);
}

void SetGlulamCheckUsable(int layer, bool usable) {
  const int window = EditorWindow();
  if (!platform::Exists(window, kGlulamOption + layer)) return;
  platform::Enable(window, kGlulamOption + layer, usable);
  if (!usable) platform::SetState(window, kGlulamOption + 1, 1);
}

struct DetailBlock {
  int check;
  std::vector<int> fields;  // fields and their captions
  int crossBoardCheck;
  int crossBoardField;
  int crossBoardRow;
  int extraCheck;  // "Schlitze" of the acoustic block, 0 for none
  std::int32_t& shownFlag;
};

// A block is in use only in board-detail mode with its check on; whenever
// it is shown or hidden its cross-board check (and "Schlitze") goes off.
void ShowDetailBlock(const DetailBlock& block) {
  const int window = EditorWindow();
  const bool detail = EditorOn(kBoardDetailCheck);
  platform::Show(window, block.check, true);
  platform::Enable(window, block.check, detail);
  if (!detail) platform::SetState(window, block.check, 0);
  const bool shown = detail && EditorOn(block.check);
  block.shownFlag = shown ? 1 : 0;
  for (int field : block.fields) platform::Show(window, field, shown);
  for (int check : {block.crossBoardCheck, block.extraCheck}) {
    if (check == 0) continue;
    platform::SetState(window, check, 0);
    platform::Show(window, check, shown);
  }
  platform::Show(window, block.crossBoardField, shown);
  if (shown) {
    const std::int32_t width = CrossSectionModel.CrossBoardWidth[size_t(block.crossBoardRow)];
    platform::SetText(window, block.crossBoardField, NumberText(width));
  }
}

}  // namespace

void RefreshLayerFields() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  const int n = m.LayerCount;
  const bool detail = EditorOn(kBoardDetailCheck);
  for (int i = 1; i <= n; ++i) {
    platform::SetState(window, kMaterialCombo + i, m.MaterialIndex[i]);
    platform::SetText(window, kThicknessField + i, NumberText(platform::FormatFixed(m.Thickness[i], 1)));
  }
  for (int i = 1; i <= n; ++i) {
    for (int j = 0; j <= 11; ++j) {
      SetBoardField(i, j, detail ? NumberText(m.BoardWidth[j][i]) : "", detail);
    }
    SetBoardField(i, 12, detail ? NumberText("0") : "", false);
    platform::SetText(window, kNetWidthField + i,
                      detail ? NumberText("0") : NumberText(platform::NearestInt(m.NetWidth[i])));
    platform::Enable(window, kNetWidthField + i, !detail);
    if (i > 1) {
      platform::SetText(window, kContactJointField + i, NumberText(m.ContactJointWidth[i]));
      platform::Enable(window, kContactJointField + i, !detail);
    }
  }
  // A cross layer keeps only b1 and f1 to type, and has no net width of its
  // own.
  for (int i = 2; i <= n - 1; ++i) {
    if (!InnerCrossLayer(i)) continue;
    if (detail) {
      for (int j = 0; j <= 11; ++j) {
        if (!BoardFieldKept(true, j)) platform::Enable(window, BoardWidthField(i, j), false);
      }
    } else {
      platform::Enable(window, kNetWidthField + i, false);
    }
  }
}

void RefreshBoardWidthFields(int layer) {
  CrossSectionModelRecord& m = CrossSectionModel;
  if (EditorOn(kCrossLayerCheck + layer)) {
    if (m.CrossLayerShare[layer] == 0) m.CrossLayerShare[layer] = 100;
    if (m.CrossBoardWidth[layer] == 0) m.CrossBoardWidth[layer] = kStartCrossBoardWidth;
  } else {
    m.CrossLayerShare[layer] = 100;
    m.CrossBoardWidth[layer] = kStartCrossBoardWidth;
  }
  ShowBoardWidthFields(layer);
}

void ShowBoardWidthFields(int layer) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  const int i = layer;
  const bool detail = EditorOn(kBoardDetailCheck);
  const int net = kNetWidthField + i;
  if (EditorOn(kCrossLayerCheck + i)) {
    if (detail) {
      platform::SetText(window, BoardWidthField(i, 0), NumberText(platform::NearestInt(m.ElementWidth)));
      for (int j = 1; j <= 5; ++j) SetBoardField(i, j, "", false);
      platform::SetText(window, BoardWidthField(i, 6), NumberText("0"));
      for (int j = 7; j <= 11; ++j) platform::Enable(window, BoardWidthField(i, j), false);
      SetBoardField(i, 12, NumberText("0"), false);
      platform::Enable(window, net, false);
      platform::SetText(window, net, NumberText("0"));
    } else {
      platform::SetText(window, BoardWidthField(i, 0), "");
      platform::SetText(window, BoardWidthField(i, 12), "");
      platform::Enable(window, net, false);
      platform::SetText(window, net, "");
    }
    return;
  }
  if (detail) {
    for (int j = 0; j <= 12; ++j) SetBoardField(i, j, NumberText("0"), j != 12);
    platform::Enable(window, net, false);
  } else {
    platform::Enable(window, net, true);
  }
  platform::SetText(window, net, NumberText("0"));
}

void ApplyCrossLayerRules(int layer) {
  if (EditorOn(kCrossLayerCheck + layer)) ApplyCheckedLayerRules(layer);
  // The refusal of a third cross layer may have turned this very layer off.
  if (EditorOn(kCrossLayerCheck + layer)) {
    OpenCrossLayerFields(layer);
  } else {
    ApplyUncheckedLayerRules(layer);
    CloseCrossLayerFields(layer);
  }
}

void ApplyBlockJointRule() {
  const int window = EditorWindow();
  const int n = CrossSectionModel.LayerCount;
  std::array<std::uint8_t, 10> states{};
  std::array<std::uint8_t, 10> crossLayer{};
  for (int k = 0; k < n; ++k) states[size_t(k)] = std::uint8_t(EditorOn(kBlockJointOption + k));
  for (int i = 1; i <= n; ++i) crossLayer[size_t(i)] = std::uint8_t(EditorOn(kCrossLayerCheck + i));
  states = BlockJointsBesideCrossLayers(states, crossLayer, n);
  for (int k = 0; k < n; ++k) platform::SetState(window, kBlockJointOption + k, states[size_t(k)]);
  for (int k = 1; k < n; ++k) {
    // Joint k lies between layers k and k + 1.
    platform::Enable(window, kBlockJointOption + k, !InnerCrossLayer(k) && !InnerCrossLayer(k + 1));
  }
}

void ApplyFingerJointBottomRule() {
  if (FingerJointBottomAllowed(CrossSectionModel.MaterialIndex[1])) return;
  ShowFingerJointBottomRule();
  CrossSectionModel.FingerJointBottom = 0;
}

void ShowFingerJointBottomRule() {
  if (FingerJointBottomAllowed(CrossSectionModel.MaterialIndex[1])) return;
  platform::SetState(EditorWindow(), kFingerJointBottomCheck, 0);
  platform::Enable(EditorWindow(), kFingerJointBottomCheck, false);
}

// Layer 2 is evaluated last: it also needs a timber material.
void UpdateGlulamOptions() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const int n = m.LayerCount;
  if (n <= 2) return;
  const auto thin = [&](int i) { return m.Thickness[i] < kGlulamThicknessLimit; };
  for (int i = 3; i <= n - 2; ++i) {
    SetGlulamCheckUsable(i, !m.IsCrossLayer[i] && !m.IsCrossLayer[i + 1] && !m.IsCrossLayer[i - 1] && thin(i));
  }
  SetGlulamCheckUsable(n - 1, !m.IsCrossLayer[n - 1] && !m.IsCrossLayer[n - 2] && thin(n - 1));
  SetGlulamCheckUsable(2, !m.IsCrossLayer[2] && !m.IsCrossLayer[3] && thin(2) && m.MaterialIndex[2] < 3);
}

void ShowTopCrossLayerBlock() {
  ShowDetailBlock({kTopCrossLayerCheck,
                   {kTopThicknessField, 5039, kTopBlockOffsetField, 5059, kTopBlockShareField, 5069,
                    kTopBlockWidthField, 5119},
                   kTopCrossBoardCheck, kTopCrossBoardWidthField, kTopBlockRow, 0,
                   CrossSectionEditorLayout.TopBlockShown});
}

void ShowAcousticBottomBlock() {
  ShowDetailBlock({kAcousticBottomCheck,
                   {kBottomThicknessLowField, 6039, kBottomThicknessHighField, 6049, kBottomBlockOffsetField, 6059,
                    kBottomBlockShareField, 6069, kBottomBlockWidthField, 6119},
                   kCrossBoardCheck, kCrossBoardWidthField, kBottomBlockRow, kBottomSlotsCheck,
                   CrossSectionEditorLayout.BottomBlockShown});
}

void UpdateAbsorberFields() {
  const int window = EditorWindow();
  const bool detail = EditorOn(kBoardDetailCheck);
  for (int control = 7051; control <= 7055; ++control) platform::Enable(window, control, detail);
  for (int i = 2; i <= CrossSectionModel.LayerCount - 1; ++i) {
    if (detail && !EditorOn(kCrossLayerCheck + i)) continue;
    platform::Enable(window, kCrossBoardWidthField + i, detail);
    platform::Enable(window, kCrossBoardCheck + i, detail);
  }
}

#include "section/editor/editor_field_handlers.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/text.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/editor_controls.h"
#include "section/model/cross_section_model.h"
#include "section/picture/form_window.h"

namespace {

long FieldValue(int field) { return platform::WholeValue(platform::GetText(EditorWindow(), field)); }

std::string WithDecimalPoints(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text;
}

// A thickness of a detail block: decimal point, and never below 0.
void NormaliseBlockThickness(int field) {
  const int window = EditorWindow();
  platform::SetText(window, field, WithDecimalPoints(platform::GetText(window, field)));
  if (platform::DecimalValue(platform::GetText(window, field)) < 0) platform::SetText(window, field, NumberText("0"));
}

struct DetailBlockFields {
  int check;
  int offsetField;  // "f = "
  int widthField;   // "b = "
  std::vector<int> thicknessFields;
  int shareField;  // "QL = "
  int crossBoardField;
  int crossBoardRow;
};

void HandleDetailBlock(const DetailBlockFields& block) {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  if (!EditorOn(block.check)) return;
  if (FieldValue(block.offsetField) + FieldValue(block.widthField) > platform::NearestInt(m.ElementWidth)) {
    platform::SetText(window, block.offsetField, NumberText("0"));
    platform::SetText(window, block.widthField, NumberText("0"));
  }
  for (int field : block.thicknessFields) NormaliseBlockThickness(field);
  const long share = FieldValue(block.shareField);
  if (share > 100 || share < 30) platform::SetText(window, block.shareField, NumberText("100"));
  const long width = FieldValue(block.crossBoardField);
  m.CrossBoardWidth[block.crossBoardRow] = std::int32_t(width);
  if (width > 240 || width < 1) {
    m.CrossBoardWidth[block.crossBoardRow] = 62;
    platform::SetText(window, block.crossBoardField, NumberText("62"));
    platform::SetFocus(window, block.crossBoardField);
  }
}

// The dimension-line layer of a field, 0 (and the field blank) outside 1..n.
std::int32_t FieldDimensionLineLayer(int field) {
  const std::int32_t layer = DimensionLineLayer(FieldValue(field), CrossSectionModel.LayerCount);
  if (layer == 0) platform::SetText(EditorWindow(), field, NumberText(""));
  return layer;
}

}  // namespace

void HandleTopCrossLayerField() {
  HandleDetailBlock({kTopCrossLayerCheck, kTopBlockOffsetField, kTopBlockWidthField, {kTopThicknessField},
                     kTopBlockShareField, kTopCrossBoardWidthField, kTopBlockRow});
}

void HandleAcousticBottomField() {
  HandleDetailBlock({kAcousticBottomCheck, kBottomBlockOffsetField, kBottomBlockWidthField,
                     {kBottomThicknessLowField, kBottomThicknessHighField}, kBottomBlockShareField,
                     kCrossBoardWidthField, kBottomBlockRow});
}

void NormaliseAbsorberFields() {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  m.DimensionLineLayerA = FieldDimensionLineLayer(kDimensionLineFieldA);
  m.DimensionLineLayerB = FieldDimensionLineLayer(kDimensionLineFieldB);
  if (FieldValue(kDimensionLineFieldA) == FieldValue(kDimensionLineFieldB)) {
    platform::SetText(window, kDimensionLineFieldA, NumberText(""));
    platform::SetText(window, kDimensionLineFieldB, NumberText(""));
    m.DimensionLineLayerA = 0;
    m.DimensionLineLayerB = 0;
  }
  const long layers = FieldValue(kLayerCountCombo);
  if (!ValidAbsorberText(platform::Trimmed(platform::GetText(window, kAbsorberField)), layers)) {
    platform::SetText(window, kAbsorberField, NumberText(""));
  }
  const std::string absorbers = platform::Trimmed(platform::GetText(window, kAbsorberField));
  for (int i = 1; i <= m.LayerCount; ++i) {
    m.DrawFlag[i] = absorbers.find(char('0' + i)) != std::string::npos ? 1 : 0;
  }
}

int EnableFillKindComboByDetailMode() {
  const int window = EditorWindow();
  if (EditorOn(kBoardDetailCheck)) {
    platform::Enable(window, kFillKindCombo, true);
  } else {
    platform::SetState(window, kFillKindCombo, 0);
    platform::Enable(window, kFillKindCombo, false);
  }
  return platform::GetState(window, kFillKindCombo);
}

void ResetFillAreaInputs(bool fill) {
  const int window = EditorWindow();
  if (!fill) {
    platform::SetState(window, kAutoFillAreaCheck, 0);
    platform::Enable(window, kAutoFillAreaCheck, false);
    platform::SetText(window, kFillAreaField, "");
    platform::Enable(window, kFillAreaField, false);
  } else {
    platform::SetText(window, kFillAreaField, "0");
    platform::Enable(window, kFillAreaField, true);
  }
}

void HandleFillKindCombo() {
  CrossSectionModelRecord& m = CrossSectionModel;
  if (!EditorOn(kBoardDetailCheck)) m.FillKind = 0;
  const int item = EnableFillKindComboByDetailMode();
  if (item >= 0 && item <= 2) m.FillKind = std::uint8_t(item);
  m.FillArea = 0;
  ResetFillAreaInputs(m.FillKind != 0);
}

void RefreshFillAreaField() {
  const int window = EditorWindow();
  if (platform::GetState(window, kFillKindCombo) > 0) {
    const bool automatic = EditorOn(kAutoFillAreaCheck);
    if (automatic) platform::SetText(window, kFillAreaField, "");
    platform::Enable(window, kFillAreaField, !automatic);
  }
  const std::string text = WithDecimalPoints(platform::Trimmed(platform::GetText(window, kFillAreaField)));
  if (!text.empty()) {
    platform::SetText(window, kFillAreaField, platform::FormatFixed(platform::DecimalValue(text), 2));
    platform::SelectAllText(window, kFillAreaField);
  }
}

void HandleFillAreaInput() {
  CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  RefreshFillAreaField();
  m.FillKind = std::uint8_t(std::max(platform::GetState(window, kFillKindCombo), 0));
  m.FillArea = FillAreaOfInputs(m.FillKind, EditorOn(kAutoFillAreaCheck),
                                platform::DecimalValue(platform::GetText(window, kFillAreaField)));
}

void ReadExtraDeadLoadField() {
  const int window = EditorWindow();
  const std::string text = WithDecimalPoints(platform::GetText(window, kExtraDeadLoadField));
  platform::SetText(window, kExtraDeadLoadField, text);
  const float load = float(platform::DecimalValue(text));
  CrossSectionModel.ExtraDeadLoad = load;
  if (!text.empty()) platform::SetText(window, kExtraDeadLoadField, NumberText(platform::FormatFixed(load, 2)));
  platform::SelectAllText(window, kExtraDeadLoadField);
}

void FormatEditorNumberFields() {
  const int window = EditorWindow();
  const int n = CrossSectionModel.LayerCount;
  const auto format = [window](int field) {
    if (platform::Exists(window, field)) {
      platform::SetText(window, field, NumberText(platform::Trimmed(platform::GetText(window, field))));
    }
  };
  for (int i = 1; i <= n; ++i) {
    format(kThicknessField + i);
    format(kCrossLayerShareField + i);
    for (int j = 0; j <= 12; ++j) format(BoardWidthField(i, j));
    format(kNetWidthField + i);
    if (n > 1) format(kContactJointField + i);
  }
  for (int field : {kTopThicknessField, kTopBlockOffsetField, kTopBlockShareField, kTopBlockWidthField,
                    kBottomThicknessLowField, kBottomThicknessHighField, kBottomBlockOffsetField,
                    kBottomBlockShareField, kBottomBlockWidthField}) {
    format(field);
  }
  for (int i = 2; i <= n - 1; ++i) format(kCrossBoardWidthField + i);
  for (int field :
       {kCrossBoardWidthField, kTopCrossBoardWidthField, kAbsorberField, kDimensionLineFieldA, kDimensionLineFieldB}) {
    format(field);
  }
}

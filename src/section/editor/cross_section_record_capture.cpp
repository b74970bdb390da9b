#include "section/editor/cross_section_record_capture.h"

#include <algorithm>
#include <string>

#include "platform/controls.h"
#include "platform/text.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_picture.h"
#include "section/picture/form_window.h"

namespace {

std::string TextOf(int control) { return platform::GetText(EditorWindow(), control); }

std::int8_t StateOf(int control) { return platform::GetState(EditorWindow(), control) != 0 ? 1 : 0; }

// A combo without a selection is stored as its first item.
std::int8_t ItemOf(int control) {
  return static_cast<std::int8_t>(std::max(platform::GetState(EditorWindow(), control), 0));
}

float NumberOf(int control) { return static_cast<float>(DecimalOf(TextOf(control))); }

std::int32_t WholeNumberOf(int control) { return WholeOf(TextOf(control)); }

CrossBoardRecord CrossBoardsOf(int widthField, int check) { return {WholeNumberOf(widthField), StateOf(check)}; }

}  // namespace

CrossSectionRecord CaptureCrossSectionRecord() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const int window = EditorWindow();
  const int n = m.LayerCount;
  CrossSectionRecord r;
  r.LayerCount = static_cast<std::int8_t>(n);
  r.ElementWidth = m.ElementWidth;
  r.Reserved = 0.0f;
  r.BoardDetailMode = StateOf(kBoardDetailCheck);
  for (int i = 1; i <= n; ++i) {
    CrossSectionLayerRecord& layer = r.Layer(i);
    layer.IsCrossLayer = m.IsCrossLayer[i];
    layer.MaterialIndex = m.MaterialIndex[i];
    layer.Thickness = m.Thickness[i];
    layer.CrossLayerShare = m.CrossLayerShare[i];
    for (int j = 0; j <= 12; ++j) layer.BoardWidth[j] = m.BoardWidth[j][i];
    layer.NetWidth = platform::NearestInt(m.NetWidth[i]);
    layer.LayerValueA = m.LayerValueA[i];
    layer.ContactJointWidth = m.ContactJointWidth[i];
    layer.LayerValueB = m.LayerValueB[i];
  }
  r.UnitShear = m.UnitShear;
  r.UnitMoment = m.UnitMoment;
  r.EffectiveLength = m.EffectiveLength;
  r.StrengthFactorA = m.StrengthFactorA;
  r.FingerJointBottom = static_cast<std::int8_t>(m.FingerJointBottom);
  r.StrengthFactorB = m.StrengthFactorB;
  r.ExtraDeadLoad = m.ExtraDeadLoad;
  r.MaterialDivisor = m.MaterialDivisor;
  r.FingerJointTop = static_cast<std::int8_t>(m.FingerJointTop);
  for (int k = 0; k < n; ++k) r.BlockJoints[k] = StateOf(kBlockJointOption + k);
  r.Marker = kRecordMarker;

  for (int i = 1; i <= n - 1; ++i) {
    GlulamJointRecord& joint = r.Joints[i - 1];
    joint.OptionExists = platform::Exists(window, kGlulamOption + i);
    joint.Option = StateOf(kGlulamOption + i);
    joint.Item = ItemOf(kMaterialCombo + i);
  }

  r.TopCrossLayer = StateOf(kTopCrossLayerCheck);
  r.TopThickness = NumberOf(kTopThicknessField);
  r.TopOffset = NumberOf(kTopBlockOffsetField);
  r.TopWidth = NumberOf(kTopBlockWidthField);
  r.AcousticBottom = StateOf(kAcousticBottomCheck);
  r.BottomThicknessLow = NumberOf(kBottomThicknessLowField);
  r.BottomThicknessHigh = NumberOf(kBottomThicknessHighField);
  r.BottomOffset = NumberOf(kBottomBlockOffsetField);
  r.BottomWidth = NumberOf(kBottomBlockWidthField);
  r.TopShare = NumberOf(kTopBlockShareField);
  r.BottomShare = NumberOf(kBottomBlockShareField);
  r.BottomSlots = StateOf(kBottomSlotsCheck);

  r.FillKind = ItemOf(kFillKindCombo);
  r.AutoFillArea = StateOf(kAutoFillAreaCheck);
  r.FillArea = NumberOf(kFillAreaField);

  for (int i = 2; i <= n - 1; ++i) r.CrossBoards[i] = CrossBoardsOf(kCrossBoardWidthField + i, kCrossBoardCheck + i);
  r.TopCrossBoards = CrossBoardsOf(kTopCrossBoardWidthField, kTopCrossBoardCheck);
  r.BottomCrossBoards = CrossBoardsOf(kCrossBoardWidthField + kBottomBlockRow, kCrossBoardCheck + kBottomBlockRow);
  r.Absorber = WholeNumberOf(kAbsorberField);
  r.DimensionLineA = WholeNumberOf(kDimensionLineFieldA);
  r.DimensionLineB = WholeNumberOf(kDimensionLineFieldB);
  return r;
}

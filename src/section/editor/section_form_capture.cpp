#include "section/editor/section_form_capture.h"

#include <algorithm>

#include "platform/controls.h"
#include "platform/text.h"
#include "section/analysis/section_arithmetic.h"
#include "section/model/cross_section_model.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_picture.h"
#include "section/picture/form_window.h"

namespace {

std::uint8_t StateByte(int window, int control) {
  return std::uint8_t(std::clamp(platform::GetState(window, control), 0, 255));
}

float FieldNumber(int window, int control) { return float(platform::DecimalValue(platform::GetText(window, control))); }

}  // namespace

SectionFormInput CaptureSectionForm() {
  SectionFormInput form;
  const int w = EditorWindow();
  const int n = section_arithmetic::AnalysedLayerCount();
  for (int i = 1; i <= n; ++i) {
    form.LayerKindCode[i] = StateByte(w, kMaterialCombo + i);
    form.LayerMaterialText[i] = platform::GetText(w, kMaterialCombo + i);
  }
  form.FingerJointBottomActive = platform::GetState(w, kFingerJointBottomCheck);
  form.FingerJointTopActive = platform::GetState(w, kFingerJointTopCheck);
  form.Layer1Material = platform::GetState(w, kMaterialCombo + 1);
  for (int k = 0; k <= n - 1; ++k) form.BlockJointFlag[k] = StateByte(w, kBlockJointOption + k);
  for (int i = 1; i <= n; ++i) form.CrossLayerFlag[i] = StateByte(w, kCrossLayerCheck + i);

  form.TopBlock.Check = platform::GetState(w, kCrossLayerCheck);
  form.TopBlock.Thickness = FieldNumber(w, kTopThicknessField);
  form.TopBlock.Share = FieldNumber(w, kTopBlockShareField);
  form.TopBlock.Width = FieldNumber(w, kTopBlockWidthField);
  form.BottomBlock.Check = platform::GetState(w, kAcousticBottomCheck);
  form.BottomBlock.LowerThickness = FieldNumber(w, kBottomThicknessLowField);
  form.BottomBlock.UpperThickness = FieldNumber(w, kBottomThicknessHighField);
  form.BottomBlock.Share = FieldNumber(w, kBottomBlockShareField);
  form.BottomBlock.Width = FieldNumber(w, kBottomBlockWidthField);
  form.BottomBlock.Slots = platform::GetState(w, kBottomSlotsCheck);

  form.FillKind = StateByte(w, kFillKindCombo);
  form.FillArea = float(platform::DecimalValue(platform::GetText(w, kFillAreaField)) / 10000.0);
  return form;
}

SectionPictureInput CaptureSectionPictureInput() {
  const int w = EditorWindow();
  const auto on = [w](int control) { return std::uint8_t(platform::GetState(w, control) != 0); };
  const auto text = [w](int control) { return platform::GetText(w, control); };
  SectionPictureInput form;
  form.BoardDetail = on(kBoardDetailCheck);
  for (int i = 0; i <= 9; ++i) {
    form.CrossLayerCheck[size_t(i)] = on(kCrossLayerCheck + i);
    form.CrossBoardCheck[size_t(i)] = on(kCrossBoardCheck + i);
    form.BlockJointCheck[size_t(i)] = on(kBlockJointOption + i);
  }
  form.Layer1Item = platform::GetState(w, kMaterialCombo + 1);
  form.GlulamMaterialText = text(kMaterialCombo + CrossSectionModel.GlulamLayer);
  form.AcousticBottomCheck = on(kAcousticBottomCheck);
  form.BottomSlotsCheck = on(kBottomSlotsCheck);
  form.TopThickness = text(kTopThicknessField);
  form.TopOffset = text(kTopBlockOffsetField);
  form.TopWidth = text(kTopBlockWidthField);
  form.TopShare = text(kTopBlockShareField);
  form.BottomThicknessLow = text(kBottomThicknessLowField);
  form.BottomThicknessHigh = text(kBottomThicknessHighField);
  form.BottomOffset = text(kBottomBlockOffsetField);
  form.BottomWidth = text(kBottomBlockWidthField);
  form.BottomShare = text(kBottomBlockShareField);
  return form;
}

void DrawFormPicture() { DrawCrossSectionWith(CaptureSectionPictureInput()); }

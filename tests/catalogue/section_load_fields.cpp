#include "catalogue/section_load_fields.h"

#include "app/analysis_record_fields.h"

namespace catalogue_test {

const test_support::RecordFields<SectionFormInput>& SectionFormFields() {
  using R = SectionFormInput;
  static const auto fields = test_support::RecordFields<R>("SectionForm")
      .Add(&R::LayerKindCode, "LayerKindCode")
      .Add(&R::LayerMaterialText, "LayerMaterialText")
      .Add(&R::CrossLayerFlag, "CrossLayerFlag")
      .Add(&R::BlockJointFlag, "BlockJointFlag")
      .Add(&R::FingerJointBottomActive, "FingerJointBottomActive")
      .Add(&R::FingerJointTopActive, "FingerJointTopActive")
      .Add(&R::Layer1Material, "Layer1Material")
      .Add(&R::TopBlock, "TopBlock", project_test::TopBlockFields())
      .Add(&R::BottomBlock, "BottomBlock", project_test::BottomBlockFields())
      .Add(&R::FillKind, "FillKind")
      .Add(&R::FillArea, "FillArea");
  return fields;
}

const test_support::RecordFields<SectionPictureInput>& SectionPictureFields() {
  using R = SectionPictureInput;
  static const auto fields = test_support::RecordFields<R>("SectionPicture")
      .Add(&R::BoardDetail, "BoardDetail")
      .Add(&R::CrossLayerCheck, "CrossLayerCheck")
      .Add(&R::CrossBoardCheck, "CrossBoardCheck")
      .Add(&R::BlockJointCheck, "BlockJointCheck")
      .Add(&R::Layer1Item, "Layer1Item")
      .Add(&R::GlulamMaterialText, "GlulamMaterialText")
      .Add(&R::AcousticBottomCheck, "AcousticBottomCheck")
      .Add(&R::BottomSlotsCheck, "BottomSlotsCheck")
      .Add(&R::TopThickness, "TopThickness")
      .Add(&R::TopOffset, "TopOffset")
      .Add(&R::TopWidth, "TopWidth")
      .Add(&R::TopShare, "TopShare")
      .Add(&R::BottomThicknessLow, "BottomThicknessLow")
      .Add(&R::BottomThicknessHigh, "BottomThicknessHigh")
      .Add(&R::BottomOffset, "BottomOffset")
      .Add(&R::BottomWidth, "BottomWidth")
      .Add(&R::BottomShare, "BottomShare");
  return fields;
}

}  // namespace catalogue_test

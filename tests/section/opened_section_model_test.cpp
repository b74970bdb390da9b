// A section opened in the editor keeps the model its record made: showing it
// writes the form's controls from the model and builds no model of its own,
// also where the form's own rules would have chosen other values.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/analysis_record_fields.h"
#include "catalogue/catalogue_test_records.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/editor_section_view.h"
#include "section/editor_fixture.h"
#include "section/model/cross_section_model.h"
#include "section/model/cross_section_record.h"
#include "section/model/material_table.h"
#include "section/picture/cross_section_picture.h"
#include "support/scripted_dialogs.h"

namespace {

class OpenedSectionModelTest : public section_test::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    dialogs_ = &test_support::InstallScriptedDialogs();
    ASSERT_TRUE(OpenCrossSectionEditor());
  }

  // The model the record step makes over the model of now, with the picture
  // drawn from its form values (the picture keeps its gaps and the blocks'
  // shares in the model).
  static CrossSectionModelRecord MadeModel(const CrossSectionRecord& record) {
    const CrossSectionModelRecord before = CrossSectionModel;
    const std::optional<SectionFromRecord> made = LoadSectionFromRecord(record, RecordSource::File, false, true);
    EXPECT_TRUE(made.has_value());
    if (made) DrawCrossSectionWith(made->Picture);
    const CrossSectionModelRecord model = CrossSectionModel;
    CrossSectionModel = before;
    return model;
  }

  test_support::ScriptedDialogHost* dialogs_ = nullptr;
};

CrossSectionRecord CatalogueRecord() {
  const auto decoded = DecodeCrossSectionRecord(catalogue_test::RippeK5Z0P0A0150Record(), RecordSource::File);
  EXPECT_TRUE(decoded.has_value());
  return decoded ? decoded->Record : CrossSectionRecord{};
}

TEST_F(OpenedSectionModelTest, OpenKeepsTheModelTheRecordMade) {
  struct Case {
    const char* name;
    std::function<void(CrossSectionRecord&)> change;
  };
  const Case cases[] = {
      {"catalogue element", [](CrossSectionRecord&) {}},
      // The form puts a longitudinal layer's share back to 100 %.
      {"longitudinal layer with a share", [](CrossSectionRecord& r) { r.Layer(1).CrossLayerShare = 40; }},
      // The form's fill inputs start empty.
      {"loose fill of a typed area",
       [](CrossSectionRecord& r) {
         r.FillKind = 1;
         r.AutoFillArea = 0;
         r.FillArea = 250.5f;
       }},
      {"acoustic layer 1 with a bottom finger joint",
       [](CrossSectionRecord& r) {
         r.Layer(1).MaterialIndex = kAcousticBoardItem;
         r.FingerJointBottom = 1;
       }},
      {"without board detail", [](CrossSectionRecord& r) { r.BoardDetailMode = 0; }},
      {"ending at a wrong marker", [](CrossSectionRecord& r) { r.Marker = 8; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetEditorToNewSection();
    CrossSectionRecord record = CatalogueRecord();
    c.change(record);
    CrossSectionModelRecord made = MadeModel(record);
    dialogs_->Clear();
    ASSERT_TRUE(OpenRecordInEditor(record));
    EXPECT_TRUE(dialogs_->Shown().empty());
    // The board edges are the editor's working values of the contact widths.
    made.BoardLeftEdge = CrossSectionModel.BoardLeftEdge;
    made.BoardRightEdge = CrossSectionModel.BoardRightEdge;
    EXPECT_EQ(project_test::CrossSectionModelFields().FirstDifference(CrossSectionModel, made), "");
  }
}

}  // namespace

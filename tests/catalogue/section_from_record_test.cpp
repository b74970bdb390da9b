// The section a record makes on its own, without the editor: the editor's
// rules it applies, and nothing kept of the section loaded before it, also
// for records the catalogue does not hold (a damaged marker, no board
// detail).
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "app/analysis_record_fields.h"
#include "catalogue/catalogue_test_records.h"
#include "catalogue/section_load_fields.h"
#include "section/analysis/section_from_record.h"
#include "section/model/cross_section_model.h"
#include "section/model/cross_section_record.h"
#include "section/model/material_table.h"

namespace {

CrossSectionRecord RippeRecord() {
  const auto decoded = DecodeCrossSectionRecord(catalogue_test::RippeK5Z0P0A0150Record(), RecordSource::Catalogue);
  EXPECT_TRUE(decoded.has_value());
  return decoded ? decoded->Record : CrossSectionRecord{};
}

struct Made {
  CrossSectionModelRecord model;
  SectionFromRecord section;
};

Made Make(const CrossSectionRecord& record) {
  const std::optional<SectionFromRecord> section = LoadSectionFromRecord(record, RecordSource::Catalogue, false, true);
  EXPECT_TRUE(section.has_value());
  return {CrossSectionModel, section.value_or(SectionFromRecord{})};
}

std::string FirstDifference(const Made& a, const Made& b) {
  for (const std::string& difference :
       {project_test::CrossSectionModelFields().FirstDifference(a.model, b.model),
        catalogue_test::SectionFormFields().FirstDifference(a.section.Form, b.section.Form),
        catalogue_test::SectionPictureFields().FirstDifference(a.section.Picture, b.section.Picture)}) {
    if (!difference.empty()) return difference;
  }
  return "";
}

class SectionFromRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { before_ = CrossSectionModel; }
  void TearDown() override { CrossSectionModel = before_; }

  CrossSectionModelRecord before_;
};

// Layer 1 of acoustic board carries no finger joint at its soffit, whatever
// the record holds; the top finger joint stays as stored.
TEST_F(SectionFromRecordTest, AcousticFirstLayerHasNoBottomFingerJoint) {
  struct Case {
    const char* name;
    std::int32_t layer1Material;
    std::int8_t storedBottom;
    std::uint8_t bottom;
  };
  const Case cases[] = {
      {"C24 with a bottom finger joint", 0, 1, 1},
      {"acoustic board with a bottom finger joint", kAcousticBoardItem, 1, 0},
      {"acoustic board without", kAcousticBoardItem, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CrossSectionRecord record = RippeRecord();
    record.Layer(1).MaterialIndex = c.layer1Material;
    record.FingerJointBottom = c.storedBottom;
    record.FingerJointTop = 1;
    const Made made = Make(record);
    EXPECT_EQ(made.model.FingerJointBottom, c.bottom);
    EXPECT_EQ(made.section.Form.FingerJointBottomActive, c.bottom);
    EXPECT_EQ(made.model.FingerJointTop, 1);
    EXPECT_EQ(made.section.Form.FingerJointTopActive, 1);
    EXPECT_EQ(made.section.Form.Layer1Material, c.layer1Material);
  }
}

// A record loaded right after a section with cross boards of 115 mm,
// absorbers drawn in layers 1 to 3 and dimension lines at layers 3 and 7
// makes in every member what it makes first.
TEST_F(SectionFromRecordTest, NothingOfTheSectionBeforeIsKept) {
  CrossSectionRecord marked = RippeRecord();
  marked.Absorber = 123;
  struct Case {
    const char* name;
    std::function<void(CrossSectionRecord&)> change;
  };
  const Case cases[] = {
      {"the same record", [](CrossSectionRecord&) {}},
      {"a damaged marker", [](CrossSectionRecord& r) { r.Marker = 8; }},
      {"no board detail", [](CrossSectionRecord& r) { r.BoardDetailMode = 0; }},
      {"no cross layer", [](CrossSectionRecord& r) { r.Layer(2).IsCrossLayer = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CrossSectionRecord record = RippeRecord();
    c.change(record);
    CrossSectionModel = before_;
    const Made first = Make(record);
    Make(marked);
    EXPECT_EQ(CrossSectionModel.DimensionLineLayerB, 7);
    EXPECT_EQ(CrossSectionModel.DrawFlag[3], 1);
    EXPECT_EQ(FirstDifference(first, Make(record)), "");
  }
}

// The comparisons above name the members of the form and picture values:
// each list holds every member, in the record's order.
TEST(SectionLoadFields, TheMemberListsCoverTheRecords) {
  EXPECT_EQ(catalogue_test::SectionFormFields().Uncovered(), "");
  EXPECT_EQ(catalogue_test::SectionPictureFields().Uncovered(), "");
}

}  // namespace

#include "catalogue/element_catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "catalogue/catalogue_test_records.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/element_lookup.h"
#include "input/design_input.h"
#include "input/main_window_fields.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "section/analysis/section_from_record.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/editor_fixture.h"
#include "section/model/cross_section_model.h"
#include "section/model/cross_section_record.h"
#include "section/model/editor_form_numbers.h"

namespace {

using catalogue_test::RippeK5Z0P0A0150Record;

constexpr int kPleaseChooseRow = 15;

const CatalogueKey kRippeA0{174, 12, 500, 482, 518};       // "RippeK5 z0 p0 a0 150"
const CatalogueKey kRippeNsi{174, 13, 500, 482, 518};      // "RippeK5 z0 p0 NSI 150"
const CatalogueKey kRippeA0Bv{174, 12, 500, 482, 526};     // "RippeK5 z0 p0 a0 310 bv"
const CatalogueKey kAcoustic{179, 181, 511, 483, 515};     // "AkustikKklassik z0 90 625 105 20"

// A two-layer record with the top block, for rows that need a record of
// their own.
CrossSectionRecord SmallRecord(float topThickness) {
  CrossSectionRecord r;
  r.LayerCount = 2;
  r.ElementWidth = 625;
  r.BoardDetailMode = 1;
  for (int i = 1; i <= 2; ++i) {
    r.Layer(i).Thickness = 26.5f;
    r.Layer(i).BoardWidth[0] = 500;
    r.Layer(i).NetWidth = 500;
  }
  r.Layer(2).ContactJointWidth = 500;
  r.Layer(1).LayerValueB = 500;
  r.BlockJoints = {2, 0};  // not 1: no block joint in a catalogue record
  r.Joints[0] = {true, 1, 0};
  r.TopCrossLayer = 1;
  r.TopThickness = topThickness;
  r.TopOffset = 54;
  r.TopWidth = 525;
  r.TopShare = 50;
  r.AcousticBottom = 1;
  r.BottomThicknessLow = 12.5f;
  r.BottomThicknessHigh = 20;
  r.BottomWidth = 625;
  r.BottomShare = 100;
  r.TopCrossBoards = {62, 0};
  r.BottomCrossBoards = {115, 0};
  return r;
}

class ElementCatalogueTest : public section_test::EditorFixture {
 protected:
  void SetUp() override {
    EditorFixture::SetUp();
    ASSERT_TRUE(platform::OpenWindow(kMainWindow, 0, 0, 400, 300, "", platform::WindowStyle::Main));
    for (int combo : {kElementModelCombo, kElementHeightCombo, kSurfaceCombo, kProfileCombo, kLayerVariantCombo,
                      kFireClassCombo}) {
      platform::CreateComboEditable(kMainWindow, combo, 0, 0, 100, 20);
    }
    BuildTestCatalogue();
    // The main window's norm choice, which the element loader takes over.
    NormOptionTransfer.EcState = 1;
  }
  void TearDown() override {
    ElementCatalogue = {};
    DataReadPointer = 0;
    CopyLanguageColumn(1);
    platform::CloseWindow(kMainWindow);
    EditorFixture::TearDown();
  }

  // the RippeK5 record, the NSI row, the acoustic row and a bv row
  // sharing the first record; R-30: the NSI row alone.
  void BuildTestCatalogue() {
    ElementCatalogue = {};  // nothing of a catalogue loaded by an earlier test
    std::vector<std::uint8_t>& block = ElementCatalogue.RecordBlock;
    block = RippeK5Z0P0A0150Record();
    const auto append = [&](const CrossSectionRecord& record) {
      const auto start = static_cast<std::int32_t>(block.size());
      const std::vector<std::uint8_t> bytes = EncodeCrossSectionRecord(record);
      block.insert(block.end(), bytes.begin(), bytes.end());
      return start;
    };
    nsiStart_ = append(SmallRecord(25.5f));
    acousticStart_ = append(SmallRecord(26.5f));
    r30Start_ = append(SmallRecord(52.5f));
    ElementCatalogue.Tables[0] = {{kRippeA0, 0}, {kRippeNsi, nsiStart_}, {kAcoustic, acousticStart_}, {kRippeA0Bv, 0}};
    ElementCatalogue.Tables[1] = {{kRippeNsi, r30Start_}};
    IndexElementCatalogue();
  }

  // The choices show the key's rows in the current language.
  static void Choose(const CatalogueKey& key) {
    platform::SetText(kMainWindow, kElementModelCombo, TextTables.Label[key.Model]);
    platform::SetText(kMainWindow, kSurfaceCombo, TextTables.Label[key.Surface]);
    platform::SetText(kMainWindow, kLayerVariantCombo, TextTables.Message[key.LayerVariant]);
    platform::SetText(kMainWindow, kProfileCombo, TextTables.Message[key.Profile]);
    platform::SetText(kMainWindow, kElementHeightCombo, TextTables.Message[key.Height]);
  }
  static void ChooseFireClass(const std::string& text) { platform::SetText(kMainWindow, kFireClassCombo, text); }

  // As every caller does: Found cleared just before the lookup.
  static void LookUp(void (*lookup)()) {
    CurrentElement.Found = 0;
    lookup();
  }

  // The lookup with the label of fire class 0..3 chosen.
  static void LookUpIn(int fireClass) {
    ChooseFireClass(TextTables.Label[kFireClassRows[fireClass]]);
    LookUp(LookUpCatalogueOfFireClass);
  }

  static auto LookupState() {
    return std::make_tuple(CurrentElement.Code, CurrentElement.Found, CurrentElement.DataPresent, DataReadPointer);
  }

  std::int32_t nsiStart_ = 0;
  std::int32_t acousticStart_ = 0;
  std::int32_t r30Start_ = 0;
};

TEST_F(ElementCatalogueTest, HitSetsRecordCodeAndFound) {
  DataReadPointer = 5;
  Choose(kRippeNsi);
  LookUpIn(0);
  EXPECT_EQ(LookupState(), std::make_tuple(std::string("RippeK5 z0 p0 NSI 150"), 1, 1, nsiStart_));
  Choose(kRippeA0Bv);
  LookUpIn(0);
  EXPECT_EQ(LookupState(), std::make_tuple(std::string("RippeK5 z0 p0 a0 310 bv"), 1, 1, 0));
}

// The catalogue looks a key up on its own; no choice is read.
TEST_F(ElementCatalogueTest, KeyIsFoundWhateverTheChoicesShow) {
  Choose(kRippeA0);
  CurrentElement.Found = 0;
  LookUpCatalogue(1, kRippeNsi);
  EXPECT_EQ(LookupState(), std::make_tuple(std::string("RippeK5 z0 p0 NSI 150 R30"), 1, 1, r30Start_));
  CurrentElement.Found = 0;
  LookUpCatalogue(1, kRippeA0);
  EXPECT_EQ(LookupState(), std::make_tuple(std::string("RippeK5 z0 p0 NSI 150 R30"), 0, 1, r30Start_));
}

TEST_F(ElementCatalogueTest, SameSelectionInGermanAndEnglishFindsTheSameRow) {
  Choose(kRippeNsi);
  EXPECT_EQ(platform::GetText(kMainWindow, kSurfaceCombo), "NSI (38,5mm)");
  LookUpIn(0);
  const auto german = LookupState();

  CopyLanguageColumn(4);
  Choose(kRippeNsi);
  EXPECT_EQ(platform::GetText(kMainWindow, kSurfaceCombo), "for cladding (38,5mm)");
  CurrentElement = {};
  DataReadPointer = 0;
  LookUpIn(0);
  EXPECT_EQ(LookupState(), german);

  // The texts are compared in the current language only.
  platform::SetText(kMainWindow, kSurfaceCombo, "NSI (38,5mm)");
  LookUpIn(0);
  EXPECT_EQ(CurrentElement.Found, 0);
}

TEST_F(ElementCatalogueTest, AcousticModelIsFoundOnlyWithoutSurfaceChoice) {
  struct Case {
    CatalogueKey key;
    int found;
  };
  const Case cases[] = {
      {kAcoustic, 1},
      {{179, 12, 511, 483, 515}, 0},
      {{179, 13, 511, 483, 515}, 0},
      {{174, 181, 500, 482, 518}, 0},
  };
  for (const Case& c : cases) {
    Choose(c.key);
    LookUpIn(0);
    EXPECT_EQ(CurrentElement.Found, c.found) << c.key.Model << " " << c.key.Surface;
  }
  Choose(kAcoustic);
  LookUpIn(0);
  EXPECT_EQ(CurrentElement.Code, "AkustikKklassik z0 90 625 105 20");
  EXPECT_EQ(DataReadPointer, acousticStart_);
}

TEST_F(ElementCatalogueTest, KeyIsLookedUpOnlyInTheTableOfItsFireClass) {
  Choose(kRippeA0);
  ChooseFireClass("R-30");
  LookUp(LookUpCatalogueOfFireClass);
  EXPECT_EQ(CurrentElement.Found, 0);
  EXPECT_EQ(CurrentElement.DataPresent, 1);

  ChooseFireClass("R-0");
  LookUp(LookUpCatalogueOfFireClass);
  EXPECT_EQ(LookupState(), std::make_tuple(std::string("RippeK5 z0 p0 a0 150"), 1, 1, 0));

  Choose(kRippeNsi);
  ChooseFireClass("R-30");
  LookUp(LookUpCatalogueOfFireClass);
  EXPECT_EQ(LookupState(), std::make_tuple(std::string("RippeK5 z0 p0 NSI 150 R30"), 1, 1, r30Start_));

  // No fire class row: no lookup at all.
  CurrentElement = {};
  ChooseFireClass("R-45");
  LookUp(LookUpCatalogueOfFireClass);
  EXPECT_EQ(CurrentElement.DataPresent, 0);
  for (int fireClass : {2, 3}) {
    LookUpIn(fireClass);
    EXPECT_EQ(CurrentElement.Found, 0);
    EXPECT_EQ(CurrentElement.DataPresent, 1);
  }
}

TEST_F(ElementCatalogueTest, MissKeepsThePreviousCodeAndRecord) {
  Choose(kRippeNsi);
  LookUpIn(0);
  platform::SetText(kMainWindow, kElementModelCombo, TextTables.Label[kPleaseChooseRow]);
  LookUpIn(0);
  EXPECT_EQ(LookupState(), std::make_tuple(std::string("RippeK5 z0 p0 NSI 150"), 0, 1, nsiStart_));
  Choose(kRippeNsi);
  platform::SetText(kMainWindow, kElementHeightCombo, "");
  LookUpIn(0);
  EXPECT_EQ(CurrentElement.Found, 0);
}

TEST_F(ElementCatalogueTest, TwoEqualLookupsLeaveIdenticalState) {
  Choose(kAcoustic);
  LookUpIn(0);
  const auto first = LookupState();
  LookUpIn(0);
  EXPECT_EQ(LookupState(), first);
}

// The record at DataReadPointer made into the model, as the element loader
// makes it; the pointer stays where the lookup put it.
std::optional<SectionFromRecord> LoadRecordAtPointer() {
  const std::int32_t start = DataReadPointer;
  const auto decoded = DecodeCrossSectionRecord(
      std::span(ElementCatalogue.RecordBlock).subspan(std::size_t(start)), RecordSource::Catalogue);
  if (!decoded) return std::nullopt;
  std::optional<SectionFromRecord> section =
      LoadSectionFromRecord(decoded->Record, RecordSource::Catalogue, false, true);
  EXPECT_EQ(DataReadPointer, start);
  return section;
}

// The catalogue's values of "RippeK5 z0 p0 a0 150" in the model and the
// form values.
TEST_F(ElementCatalogueTest, RippeRecordMakesTheModel) {
  Choose(kRippeA0);
  LookUpIn(0);
  const std::optional<SectionFromRecord> section = LoadRecordAtPointer();
  ASSERT_TRUE(section.has_value());

  const CrossSectionModelRecord& m = CrossSectionModel;
  EXPECT_EQ(m.LayerCount, 7);
  EXPECT_EQ(m.ElementWidth, 625.0f);
  EXPECT_EQ(m.BoardDetailMode, 1);
  const float thickness[] = {12, 20, 26.5f, 26.5f, 20, 20, 25};
  const int material[] = {0, 0, 2, 2, 2, 2, 2};
  const int net[] = {625, 625, 379, 375, 215, 335, 392};
  const int contact[] = {0, 625, 379, 375, 215, 215, 335};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(m.Thickness[i], thickness[i - 1]) << i;
    EXPECT_EQ(m.MaterialIndex[i], material[i - 1]) << i;
    EXPECT_EQ(m.NetWidth[i], float(net[i - 1])) << i;
    EXPECT_EQ(m.ContactJointWidth[i], contact[i - 1]) << i;
    EXPECT_EQ(m.IsCrossLayer[i], i == 2 ? 1 : 0) << i;
    EXPECT_EQ(m.LayerValueA[i], 0) << i;
  }
  EXPECT_EQ(m.TotalThickness, 150.0f);
  EXPECT_EQ(m.CrossLayerShare[2], 100);
  EXPECT_EQ(m.BoardWidth[1][3], 134);  // b2 of lower rib layer A
  EXPECT_EQ(m.BoardWidth[7][4], 126);  // f2 of lower rib layer B
  EXPECT_EQ(m.LayerValueB[6], 335);
  EXPECT_EQ(m.FingerJointBottom, 1);
  EXPECT_EQ(m.FingerJointTop, 0);
  EXPECT_EQ(m.ExtraDeadLoad, 0.0f);
  EXPECT_EQ(m.UnitShear, 100.0f);
  EXPECT_EQ(m.MaterialDivisor, 1.0f);
  EXPECT_EQ(m.CrossBoardWidth[2], 115);
  EXPECT_EQ(m.GlulamLayer, 6);
  EXPECT_EQ(m.GlulamOption[6], 1);
  EXPECT_EQ(m.RestoreGlulamItem, 0);
  // Two whole lamellas of 26.5 mm above the cross layer.
  EXPECT_EQ(m.MaxLamellaCount, 2);
  EXPECT_EQ(m.FillKind, 1);
  EXPECT_EQ(m.FillArea, float(303.0 / 10000));
  EXPECT_EQ(m.DimensionLineLayerA, 3);
  EXPECT_EQ(m.DimensionLineLayerB, 7);

  const SectionFormInput& form = section->Form;
  EXPECT_EQ(form.CrossLayerFlag[2], 1);
  EXPECT_EQ(form.BlockJointFlag[0], 1);
  EXPECT_EQ(form.LayerMaterialText[6], "BSSH 1320");
  EXPECT_EQ(form.LayerMaterialText[5], "GL24h");
  EXPECT_EQ(form.TopBlock.Check, 0);
  EXPECT_EQ(form.BottomBlock.Check, 0);
  EXPECT_EQ(form.FillKind, 1);
  EXPECT_EQ(section->Picture.GlulamMaterialText, "BSSH 1320");
}

// Block thicknesses without decimals, halves to even; a block-joint byte that
// is not 1 selects nothing.
TEST_F(ElementCatalogueTest, CatalogueRecordTakesBlockThicknessesWithoutDecimals) {
  struct Case {
    std::int32_t start;
    const char* d;
    float thickness;
  };
  for (const Case& c : {Case{nsiStart_, "26", 26}, Case{acousticStart_, "26", 26}, Case{r30Start_, "52", 52}}) {
    SCOPED_TRACE(c.d);
    DataReadPointer = c.start;
    const std::optional<SectionFromRecord> section = LoadRecordAtPointer();
    ASSERT_TRUE(section.has_value());
    EXPECT_EQ(section->Picture.TopThickness, c.d);
    EXPECT_EQ(section->Form.TopBlock.Thickness, c.thickness);
    EXPECT_EQ(section->Picture.BottomThicknessLow, "12");
    EXPECT_EQ(section->Picture.BottomThicknessHigh, "20");
    EXPECT_EQ(section->Form.BlockJointFlag[0], 1);
    EXPECT_EQ(section->Form.BlockJointFlag[1], 0);
  }
}

// A record holding sizes no element has is refused as an incomplete one:
// nothing is loaded. The same record with sizes of an element loads.
TEST_F(ElementCatalogueTest, RecordOfImpossibleSizesLoadsNothing) {
  struct Case {
    const char* what;
    std::function<void(CrossSectionRecord&)> set;
  };
  const Case cases[] = {
      {"top cross boards of 196 609 mm", [](CrossSectionRecord& r) { r.TopCrossBoards.Width = 196609; }},
      {"bottom cross boards of 2^27 mm", [](CrossSectionRecord& r) { r.BottomCrossBoards.Width = 1 << 27; }},
      {"layer of 3e9 mm", [](CrossSectionRecord& r) { r.Layer(2).Thickness = 3e9f; }},
      {"top block of 3e9 mm", [](CrossSectionRecord& r) { r.TopThickness = 3e9f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CrossSectionRecord record = SmallRecord(25.5f);
    c.set(record);
    ElementCatalogue.RecordBlock = EncodeCrossSectionRecord(record);
    DataReadPointer = 0;
    EXPECT_FALSE(LoadRecordAtPointer().has_value());
    EXPECT_EQ(CrossSectionModel.LayerCount, 3);
  }
  ElementCatalogue.RecordBlock = EncodeCrossSectionRecord(SmallRecord(25.5f));
  DataReadPointer = 0;
  EXPECT_TRUE(LoadRecordAtPointer().has_value());
  EXPECT_EQ(CrossSectionModel.LayerCount, 2);
}

}  // namespace

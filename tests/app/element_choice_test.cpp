#include "app/element_choice_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/screen_layout.h"
#include "catalogue/catalogue_block.h"
#include "catalogue/element_catalogue.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "input/design_input.h"
#include "input/element_banner.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "platform/windows.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_record.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/cross_section_drawing.h"
#include "support/shown_pictures.h"
#include "support/user_actions.h"

namespace element_test {
namespace {

constexpr int W = kMainWindow;

const ElementChoice kRippeA0150{"SARVO Rippe K5", "Sichtbar (12mm)", "_z0_p0", "geschlossen", "150", "R-0"};

const char* const kResidualNoteTitle = "HINWEIS ZUR BERECHNUNG:";

class ElementChoiceTest : public ElementTabFixture {
 protected:
  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (const test_support::ShownBox& box : dialogs_->Shown()) titles.push_back(box.title);
    return titles;
  }
};

// The first thing a user does: the element is loaded, drawn and described.
TEST_F(ElementChoiceTest, ChoosingAnElementLoadsIt) {
  UserChooseElement(kRippeA0150);
  EXPECT_EQ(CurrentElement.Code, "RippeK5 z0 p0 a0 150");
  EXPECT_EQ(CurrentElement.SectionLoaded, 1);
  EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, CrossSectionDrawing.SectionImageHandle));
  EXPECT_FALSE(platform::WindowExists(kCrossSectionWindow));
  EXPECT_TRUE(platform::WindowEnabled(W));
  EXPECT_EQ(CurrentElement.WidthCm, 62.5f);
  const double line = CrossSectionProperties.SelfWeight * 9.81 / 1000;
  EXPECT_NEAR(CurrentElement.SelfWeightLine, line, 1e-6);
  EXPECT_NEAR(CurrentElement.SelfWeightArea, line / 62.5 * 100, 1e-5);
  EXPECT_TRUE(test_support::ShowsPicture(W, kElementPictureImage, platform::GetImageHandle(kElementBannerImage)));
  EXPECT_EQ(ElementBanner.Line1, "SARVO Rippe K5:");
  EXPECT_EQ(ElementBanner.Line3, "");
  EXPECT_EQ(ProjectState.Saved, 0);
  EXPECT_TRUE(dialogs_->Shown().empty());
}

// A sample of elements of every fire class, chosen as a user does.
TEST_F(ElementChoiceTest, ChosenElementsOfEveryFireClassLoad) {
  struct Case {
    ElementChoice element;
    const char* code;
  };
  const Case cases[] = {
      {{"SARVO Akustik K5 klassik", "", "Querlage gedämmt", "625-54-8", "450bv", "R-30"},
       "AkustikK5klassik z0 ql d 450 bv 625 54 8 R30"},
      {{"SARVO Block K", "NSI (38,5mm)", "_z0_p0", "geschlossen", "130", "R-60"}, "BlockK z0 p0 NSI 130 R60"},
      {{"SARVO Rippe K5-r50", "Sichtbar (12mm)", "_z80_p0", "geschlossen", "250", "R-90"},
       "RippeK5 r50 z80 p0 a0 250 R90"},
      {{"SARVO Akustik K klassik", "", "ohne Z-Lage", "625-105-20", "90", "R-0"}, "AkustikKklassik z0 90 625 105 20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    UserChooseElement(c.element);
    EXPECT_EQ(CurrentElement.Code, c.code);
    EXPECT_EQ(CurrentElement.SectionLoaded, 1);
    EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, CrossSectionDrawing.SectionImageHandle));
    EXPECT_FALSE(platform::WindowExists(kCrossSectionWindow));
    EXPECT_TRUE(platform::WindowEnabled(W));
  }
}

// Choosing the item a list already shows, or selecting items from the
// program, reloads nothing and changes nothing.
TEST_F(ElementChoiceTest, RepeatedChoiceDoesNothing) {
  UserChooseElement(kRippeA0150);
  dialogs_->Clear();
  for (int list : {kElementModelCombo, kSurfaceCombo, kLayerVariantCombo, kProfileCombo, kElementHeightCombo, kFireClassCombo}) {
    SCOPED_TRACE(list);
    ProjectState.Saved = 1;
    const platform::ImageHandle section = CrossSectionDrawing.SectionImageHandle;
    UserChoose(list, platform::GetText(W, list));
    EXPECT_EQ(ProjectState.Saved, 1);
    EXPECT_EQ(CrossSectionDrawing.SectionImageHandle, section);
    EXPECT_TRUE(platform::ImageHandleValid(section));
  }
  EXPECT_TRUE(dialogs_->Shown().empty());
}

TEST_F(ElementChoiceTest, CascadeRaisesNoEvents) {
  for (auto [list, text] : std::vector<std::pair<int, std::string>>{{kElementModelCombo, "SARVO Rippe K5"},
                                                                      {kSurfaceCombo, "Sichtbar (12mm)"},
                                                                      {kLayerVariantCombo, "_z0_p0"},
                                                                      {kProfileCombo, "geschlossen"},
                                                                      {kElementHeightCombo, "150"}}) {
    Select(list, text);
    EXPECT_TRUE(test_support::TakeAllEvents().empty()) << list;
  }
  EXPECT_EQ(CurrentElement.SectionLoaded, 1);
}

// The refills put the fire class back on "R-0" and the height on
// please-choose; choosing the earlier item again reloads with it.
TEST_F(ElementChoiceTest, EarlierChoiceChosenAgainAfterARefillReloads) {
  UserChooseElement({"SARVO Rippe K5", "Sichtbar (12mm)", "_z26_p0", "geschlossen", "150", "R-30"});
  EXPECT_EQ(CurrentElement.Code, "RippeK5 z26 p0 a0 150 R30");
  UserChoose(kLayerVariantCombo, "_z26_p26");
  EXPECT_EQ(platform::GetText(W, kFireClassCombo), "R-0");
  UserChoose(kProfileCombo, "geschlossen");
  UserChoose(kElementHeightCombo, "150");
  EXPECT_EQ(CurrentElement.Code, "RippeK5 z26 p26 a0 150");
  UserChoose(kFireClassCombo, "R-30");
  EXPECT_EQ(CurrentElement.Code, "RippeK5 z26 p26 a0 150 R30");
  EXPECT_EQ(CurrentElement.SectionLoaded, 1);

  UserChoose(kProfileCombo, "Akustik");
  EXPECT_EQ(platform::GetText(W, kElementHeightCombo), "Bitte auswählen");
  UserChoose(kElementHeightCombo, "150");
  EXPECT_EQ(CurrentElement.Code, "RippeK5 z26 p26 a50g Akustik 150 R30");
}

TEST_F(ElementChoiceTest, AcousticFillWarningOnlyForAnOpenSoffitWithoutTopLayer) {
  struct Case {
    const char* model;
    const char* surface;
    const char* variant;
    const char* profile;
    bool warns;
  };
  const Case cases[] = {
      {"SARVO Rippe K5", "Sichtbar (12mm)", "_z0_p0", "Akustik", true},
      {"SARVO Rippe K5-r25", "Sichtbar (12mm)", "_z0_p0", "gering absorbierend", true},
      {"SARVO Rippe K5-r50", "Sichtbar (12mm)", "_z0_p0", "Akustik", true},
      {"SARVO Rippe K5", "Sichtbar (12mm)", "_z0_p0", "geschlossen", false},
      {"SARVO Rippe K5", "Sichtbar (12mm)", "_z26_p0", "Akustik", false},
      {"SARVO Block K5", "Sichtbar (12mm)", "_z0_p0", "Akustik", false},
      {"SARVO Rippe K5", "NSI (38,5mm)", "_z0_p0", "geschlossen", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.model) + c.variant + c.profile);
    UserChoose(kElementModelCombo, c.model);
    UserChoose(kSurfaceCombo, c.surface);
    UserChoose(kLayerVariantCombo, c.variant);
    dialogs_->Clear();
    UserChoose(kProfileCombo, c.profile);
    if (!c.warns) {
      EXPECT_TRUE(dialogs_->Shown().empty());
      continue;
    }
    ASSERT_EQ(dialogs_->Shown().size(), 1u);
    EXPECT_EQ(dialogs_->Last().title, "Achtung");
    EXPECT_EQ(dialogs_->Last().text,
              "Bei Verwendung einer Hohlraumschüttung in Verbindung mit der\n"
              "Untersicht Akustik besteht die Gefahr des Durchrieselns. Es wird\n"
              "empfohlen ein Element mit mindestens 1 Zusatzlage zu wählen.");
  }
}

// Each height of such an element chosen in turn, its profile chosen anew
// each time as it already shows: every one is warned of, not only the first.
TEST_F(ElementChoiceTest, AcousticFillWarningWhateverWasChosenBefore) {
  for (const char* height : {"150", "170"}) {
    SCOPED_TRACE(height);
    UserChoose(kElementModelCombo, "SARVO Rippe K5");
    UserChoose(kSurfaceCombo, "Sichtbar (12mm)");
    UserChoose(kLayerVariantCombo, "_z0_p0");
    dialogs_->Clear();
    UserChoose(kProfileCombo, "Akustik");
    ASSERT_EQ(dialogs_->Shown().size(), 1u);
    EXPECT_EQ(dialogs_->Last().title, "Achtung");
    UserChoose(kElementHeightCombo, height);
    EXPECT_EQ(CurrentElement.Code, std::string("RippeK5 z0 p0 a50g Akustik ") + height);
  }
}

TEST_F(ElementChoiceTest, FireClassNotes) {
  // Before the element is complete: a reminder to choose it first.
  UserChoose(kElementModelCombo, "SARVO Rippe K5");
  UserChoose(kSurfaceCombo, "Sichtbar (12mm)");
  UserChoose(kLayerVariantCombo, "_z80_p0");
  UserChoose(kFireClassCombo, "R-30");
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, "Element auswählen");
  EXPECT_EQ(dialogs_->Last().text, "Bitte wählen Sie zunächst ein Element aus.");

  UserChoose(kProfileCombo, "geschlossen");
  UserChoose(kElementHeightCombo, "190");
  dialogs_->Clear();
  UserChoose(kFireClassCombo, "R-60");
  ASSERT_EQ(dialogs_->Shown().size(), 1u);
  EXPECT_EQ(dialogs_->Last().title, kResidualNoteTitle);
  EXPECT_EQ(dialogs_->Last().text,
            "Die Berechnung beinhaltet nur die Tragfähigkeitsnachweise für R-60 mit dem Restquerschnitt.\n"
            "Die Nachweise für R-0 (Kaltbemessung) mit dem Vollquerschnitt sind getrennt zu führen.");
  EXPECT_EQ(CurrentElement.Code, "RippeK5 z80 p0 a0 190 R60");

  // The cold design needs no note.
  dialogs_->Clear();
  UserChoose(kFireClassCombo, "R-0");
  EXPECT_TRUE(dialogs_->Shown().empty());
  EXPECT_EQ(CurrentElement.Code, "RippeK5 z80 p0 a0 190");
}

TEST_F(ElementChoiceTest, HeightChoiceTakesTheDescriptionParts) {
  struct Case {
    int language;
    ElementChoice element;
    const char* profilePart;
    const char* layerPart;
    const char* surfacePart;
  };
  const Case cases[] = {
      {1, {"SARVO Rippe K5", "Sichtbar (12mm)", "_z26_p26m", "Akustik", "150", "R-0"}, "_a50g_Akustik",
       "_z26_p26m", ""},
      {1, {"SARVO Rippe K5", "Sichtbar (12mm)", "_z0_p0", "gering absorbierend", "150", "R-0"}, "_a0_Akustik",
       "_z0_p0", ""},
      {1, {"SARVO Rippe K5", "NSI (38,5mm)", "_z0_p0", "geschlossen", "150", "R-0"}, "_a0", "_z0_p0", "_NSI"},
      {1, {"SARVO Akustik K5 klassik", "", "Querlage gedämmt", "625-54-8", "150", "R-0"}, "625-54-8", "_z0_ql-d",
       ""},
      {1, {"SARVO Akustik K5 klassik", "", "Querlage gedämmt+ Z Lage", "625-95-30", "150", "R-0"}, "625-95-30",
       "_z26_ql-d", ""},
      {1, {"SARVO Akustik K klassik", "", "ohne Z-Lage", "625-105-20", "90", "R-0"}, "625-105-20", "", ""},
      {2, {"SARVO Dalle R K5", "apparente (12mm)", "_z0_p0", "Acoustique", "150", "R-0"}, "_a50g_Acoustique",
       "_z0_p0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element.model + c.element.profile);
    UseLanguage(c.language);
    ElementSelection.LayerPart = "old";
    UserChooseElement(c.element);
    EXPECT_EQ(ElementSelection.ProfilePart, c.profilePart);
    EXPECT_EQ(ElementSelection.LayerPart, c.layerPart);
    EXPECT_EQ(ElementSelection.SurfacePart, c.surfacePart);
    EXPECT_EQ(ElementSelection.LayerText, c.element.variant);
    EXPECT_EQ(ElementSelection.HeightItem, ItemOf(kElementHeightCombo, c.element.height));
  }
}

// A load that fails leaves the main window usable, no editor window open, the
// element picture blank and the section flagged as not loaded.
class ElementLoadFailure : public ElementChoiceTest {
 protected:
  void SetUp() override {
    ElementChoiceTest::SetUp();
    if (ElementCatalogue.RecordBlock.empty()) LoadBuiltInCatalogue();
    saved_ = ElementCatalogue;
  }
  void TearDown() override {
    ElementCatalogue = saved_;
    ScreenLayout.DesignWidth = 1000.0f;
    ElementChoiceTest::TearDown();
  }

  // The record of the RippeK5 element chosen by kRippeA0150.
  static std::size_t RecordStart() {
    const CatalogueKey key{174, 12, 500, 482, 518};
    return std::size_t(ElementCatalogue.Tables[0][ElementCatalogue.Index[0].at(key)].RecordStart);
  }

  static void BreakContactJoint() {
    std::vector<std::uint8_t>& block = ElementCatalogue.RecordBlock;
    const std::size_t start = RecordStart();
    auto decoded = DecodeCrossSectionRecord(std::span(block).subspan(start), RecordSource::Catalogue);
    ASSERT_TRUE(decoded);
    decoded->Record.Layer(3).ContactJointWidth = 0;
    const std::vector<std::uint8_t> bytes = EncodeCrossSectionRecord(decoded->Record);
    ASSERT_EQ(bytes.size(), decoded->Size);
    std::copy(bytes.begin(), bytes.end(), block.begin() + long(start));
  }
  static void CutRecord() { ElementCatalogue.RecordBlock.resize(RecordStart() + 20); }

  ElementCatalogueRecord saved_;
};

TEST_F(ElementLoadFailure, IsToldAndLeavesTheMainWindowUsable) {
  const std::pair<const char*, void (*)()> breakages[] = {{"contact joint of width 0", BreakContactJoint},
                                                          {"record cut short", CutRecord}};
  for (const auto& [name, breakElement] : breakages) {
    SCOPED_TRACE(name);
    TearDown();
    SetUp();
    UserChooseElement(kRippeA0150);
    ASSERT_EQ(CurrentElement.SectionLoaded, 1);
    UserChoose(kElementHeightCombo, "170");
    breakElement();
    dialogs_->Clear();
    UserChoose(kElementHeightCombo, "150");

    EXPECT_EQ(dialogs_->Last().title, "Achtung");
    EXPECT_EQ(dialogs_->Last().text, "Das Element konnte nicht geladen werden.");
    EXPECT_EQ(CurrentElement.Found, 1);
    EXPECT_EQ(CurrentElement.SectionLoaded, 0);
    EXPECT_FALSE(platform::WindowExists(kCrossSectionWindow));
    EXPECT_TRUE(platform::WindowEnabled(W));
    EXPECT_TRUE(test_support::ShowsPicture(W, kSystemImage, platform::GetImageHandle(kBlankPicture)));

    // Mended, the element loads again: the window still answers the user.
    ElementCatalogue = saved_;
    ScreenLayout.DesignWidth = 1000.0f;
    UserChoose(kElementHeightCombo, "170");
    EXPECT_EQ(CurrentElement.Code, "RippeK5 z0 p0 a0 170");
    EXPECT_EQ(CurrentElement.SectionLoaded, 1);
  }
}

}  // namespace
}  // namespace element_test

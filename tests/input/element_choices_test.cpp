#include "input/element_choices.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/element_catalogue.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "input/element_lookup.h"
#include "input/element_tab_fixture.h"
#include "platform/controls.h"

namespace element_test {
namespace {

constexpr int W = kMainWindow;

class ElementChoicesTest : public ElementTabFixture {};

// The choices made before the list is looked at, in order: (list, text).
using Steps = std::vector<std::pair<int, std::string>>;

struct OfferCase {
  const char* name;
  Steps steps;
  int list;
  std::vector<std::string> offered;  // please-choose first where the list has it
  bool enabled;
};

const std::string kPlease = "Bitte auswählen";
const std::vector<std::string> kAllFireClasses = {"R-0", "R-30", "R-60", "R-90"};

std::vector<std::string> FireClassesUpTo(size_t count) {
  return {kAllFireClasses.begin(), kAllFireClasses.begin() + long(count)};
}

TEST_F(ElementChoicesTest, ListsOfferWhatTheEarlierChoicesAdmit) {
  const Steps rippeVisible = {{kElementModelCombo, "SARVO Rippe K5"}, {kSurfaceCombo, "Sichtbar (12mm)"}};
  const Steps r50Visible = {{kElementModelCombo, "SARVO Rippe K5-r50"}, {kSurfaceCombo, "Sichtbar (12mm)"}};
  const Steps rippeNsi = {{kElementModelCombo, "SARVO Rippe K5"}, {kSurfaceCombo, "NSI (38,5mm)"}, {kLayerVariantCombo, "_z0_p0"}};
  const Steps acousticK5 = {{kElementModelCombo, "SARVO Akustik K5 klassik"}};
  const auto with = [](Steps steps, int list, const std::string& text) {
    steps.emplace_back(list, text);
    return steps;
  };
  const std::vector<OfferCase> cases = {
      {"models", {}, kElementModelCombo,
       {kPlease, "SARVO Rippe K5", "SARVO Rippe K5-r25", "SARVO Rippe K5-r50", "SARVO Block K", "SARVO Block K5",
        "SARVO Akustik K klassik", "SARVO Akustik K5 klassik"},
       true},
      {"soffits", {{kElementModelCombo, "SARVO Block K5"}}, kSurfaceCombo, {kPlease, "Sichtbar (12mm)", "NSI (38,5mm)"}, true},
      {"r50 without _z80_p53", r50Visible, kLayerVariantCombo,
       {kPlease, "_z0_p0", "_z26_p0", "_z26_p26", "_z26_p26m", "_z26_p53", "_z53_p0", "_z53_p26", "_z53_p53",
        "_z80_p0", "_z80_p26"},
       true},
      {"K5 with _z80_p53", rippeVisible, kLayerVariantCombo,
       {kPlease, "_z0_p0", "_z26_p0", "_z26_p26", "_z26_p26m", "_z26_p53", "_z53_p0", "_z53_p26", "_z53_p53",
        "_z80_p0", "_z80_p26", "_z80_p53"},
       true},
      {"Block K visible", {{kElementModelCombo, "SARVO Block K"}, {kSurfaceCombo, "Sichtbar (12mm)"}}, kLayerVariantCombo,
       {kPlease, "_z0_p0"}, true},
      {"NSI variant", {{kElementModelCombo, "SARVO Rippe K5"}, {kSurfaceCombo, "NSI (38,5mm)"}}, kLayerVariantCombo, {kPlease, "_z0_p0"},
       true},
      {"NSI profile", rippeNsi, kProfileCombo, {kPlease, "geschlossen"}, true},
      {"NSI fire classes", rippeNsi, kFireClassCombo, FireClassesUpTo(3), true},
      {"visible _z0_p0 fire classes", with(rippeVisible, kLayerVariantCombo, "_z0_p0"), kFireClassCombo, FireClassesUpTo(1),
       true},
      {"_z80_p0 fire classes", with(rippeVisible, kLayerVariantCombo, "_z80_p0"), kFireClassCombo, FireClassesUpTo(4), true},
      {"visible profiles", with(rippeVisible, kLayerVariantCombo, "_z26_p26m"), kProfileCombo,
       {kPlease, "Akustik", "gering absorbierend", "geschlossen"}, true},
      {"r50 _z53_p26 heights from 210",
       with(with(r50Visible, kLayerVariantCombo, "_z53_p26"), kProfileCombo, "Akustik"), kElementHeightCombo,
       {kPlease, "210", "230", "250", "270", "290"}, true},
      {"Block K NSI heights", {{kElementModelCombo, "SARVO Block K"}, {kSurfaceCombo, "NSI (38,5mm)"}, {kLayerVariantCombo, "_z0_p0"},
                               {kProfileCombo, "geschlossen"}},
       kElementHeightCombo, {kPlease, "110", "130"}, true},
      {"acoustic soffit fixed", acousticK5, kSurfaceCombo, {"keine Auswahl möglich"}, false},
      {"acoustic variants", acousticK5, kLayerVariantCombo,
       {kPlease, "ohne Z-Lage", "Querlage gedämmt", "Querlage gedämmt+ Z Lage"}, true},
      {"acoustic profiles", with(acousticK5, kLayerVariantCombo, "ohne Z-Lage"), kProfileCombo,
       {kPlease, "625-105-20", "625-95-30", "625-54-8"}, true},
      {"insulated K fire classes", {{kElementModelCombo, "SARVO Akustik K klassik"}, {kLayerVariantCombo, "Querlage gedämmt"}},
       kFireClassCombo, FireClassesUpTo(2), true},
      {"insulated K5 fire classes", with(acousticK5, kLayerVariantCombo, "Querlage gedämmt"), kFireClassCombo,
       FireClassesUpTo(2), true},
      {"K5 acoustic heights with top layer",
       with(with(acousticK5, kLayerVariantCombo, "Querlage gedämmt+ Z Lage"), kProfileCombo, "625-54-8"), kElementHeightCombo,
       {kPlease, "150", "170", "190", "210", "230", "250", "270", "290", "310bv", "330bv", "350bv", "370bv",
        "390bv", "410bv", "430bv", "450bv"},
       true},
      // Back to please-choose: the lists behind empty, the fire class back
      // on "R-0" alone and locked.
      {"variant reset empties profiles", with(with(rippeVisible, kLayerVariantCombo, "_z80_p0"), kLayerVariantCombo, kPlease),
       kProfileCombo, {kPlease}, false},
      {"variant reset empties heights", with(with(rippeVisible, kLayerVariantCombo, "_z80_p0"), kLayerVariantCombo, kPlease),
       kElementHeightCombo, {kPlease}, false},
      {"variant reset leaves R-0 alone", with(with(rippeVisible, kLayerVariantCombo, "_z80_p0"), kLayerVariantCombo, kPlease),
       kFireClassCombo, {"R-0"}, false},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    for (const auto& [list, text] : c.steps) Select(list, text);
    EXPECT_EQ(Items(c.list), c.offered);
    EXPECT_EQ(platform::IsEnabled(W, c.list), c.enabled);
  }
}

TEST_F(ElementChoicesTest, MaxFireClassFollowsTheVariant) {
  Select(kElementModelCombo, "SARVO Rippe K5");
  Select(kSurfaceCombo, "Sichtbar (12mm)");
  const std::pair<const char*, int> cases[] = {{"_z0_p0", 0},   {"_z26_p0", 1},   {"_z26_p26m", 2},
                                                {"_z53_p53", 2}, {"_z80_p53", 3},  {"Bitte auswählen", -1}};
  for (const auto& [variant, max] : cases) {
    Select(kLayerVariantCombo, variant);
    EXPECT_EQ(ElementSelection.MaxFireClass, max) << variant;
  }
}

// A new model locks the fire class until a variant is chosen, but leaves the
// class it showed.
TEST_F(ElementChoicesTest, AnotherModelLocksTheFireClassShowingItsLastClass) {
  Select(kElementModelCombo, "SARVO Rippe K5");
  Select(kSurfaceCombo, "Sichtbar (12mm)");
  Select(kLayerVariantCombo, "_z80_p0");
  Select(kFireClassCombo, "R-90");
  Select(kElementModelCombo, "SARVO Block K5");
  EXPECT_EQ(platform::GetText(W, kFireClassCombo), "R-90");
  EXPECT_FALSE(platform::IsEnabled(W, kFireClassCombo));
  for (int list : {kLayerVariantCombo, kProfileCombo, kElementHeightCombo}) {
    EXPECT_EQ(Items(list), std::vector<std::string>{kPlease}) << list;
    EXPECT_FALSE(platform::IsEnabled(W, list)) << list;
  }
}

// Every admissible selection, chosen list by list as the handlers run them
// (the heights and fire classes only looked up, not loaded): the keys of
// each fire class are exactly the catalogue's rows of that class.
class AdmissibleKeys : public ElementChoicesTest, public ::testing::WithParamInterface<int> {
 protected:
  // Items 1.. of a list the user can open; the single item of a locked list.
  static std::vector<int> Choosable(int list) {
    if (!platform::IsEnabled(W, list)) return {0};
    std::vector<int> items;
    for (int item = 1; item < platform::ItemCount(W, list); ++item) items.push_back(item);
    return items;
  }
  static void SelectItem(int list, int item) {
    platform::SetState(W, list, item);
    Select(list, platform::GetText(W, list));
  }

  void LookUpHeights() {
    for (int height : Choosable(kElementHeightCombo)) {
      platform::SetState(W, kElementHeightCombo, height);
      for (int fireClass = 0; fireClass < platform::ItemCount(W, kFireClassCombo); ++fireClass) {
        platform::SetState(W, kFireClassCombo, fireClass);
        CurrentElement.Found = 0;
        LookUpCatalogueOfFireClass();
        EXPECT_EQ(CurrentElement.Found, 1) << CurrentElement.Code;
        if (CurrentElement.Found == 1) codes_[size_t(fireClass)].insert(CurrentElement.Code);
        ++offered_[size_t(fireClass)];
      }
    }
  }

  std::array<std::set<std::string>, 4> codes_;
  std::array<size_t, 4> offered_{};
};

TEST_P(AdmissibleKeys, AreExactlyTheCatalogueRows) {
  UseLanguage(GetParam());
  for (int model : Choosable(kElementModelCombo)) {
    SelectItem(kElementModelCombo, model);
    for (int surface : Choosable(kSurfaceCombo)) {
      if (platform::IsEnabled(W, kSurfaceCombo)) SelectItem(kSurfaceCombo, surface);
      for (int variant : Choosable(kLayerVariantCombo)) {
        SelectItem(kLayerVariantCombo, variant);
        for (int profile : Choosable(kProfileCombo)) {
          SelectItem(kProfileCombo, profile);
          LookUpHeights();
        }
      }
    }
  }
  const std::array<size_t, 4> expected = {1530, 1317, 867, 291};
  for (size_t fireClass = 0; fireClass < 4; ++fireClass) {
    EXPECT_EQ(offered_[fireClass], expected[fireClass]) << "fire class " << fireClass;
    EXPECT_EQ(codes_[fireClass].size(), expected[fireClass]) << "distinct rows of fire class " << fireClass;
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, AdmissibleKeys, ::testing::Values(1, 2, 3, 4));

// The same decisions by the rows of another language: the r53 rib in French
// offers no "_z80_p53" either, and NSI stays closed.
TEST_F(ElementChoicesTest, DecidesByTheRowsOfTheCurrentLanguage) {
  UseLanguage(2);
  Select(kElementModelCombo, "SARVO Dalle R K5-r53");
  Select(kSurfaceCombo, "apparente (12mm)");
  EXPECT_EQ(Items(kLayerVariantCombo).back(), "_z80_p26");
  Select(kElementModelCombo, "SARVO Dalle R K5");
  Select(kSurfaceCombo, "à revêtir (38,5mm)");
  Select(kLayerVariantCombo, "_z0_p0");
  EXPECT_EQ(Items(kProfileCombo), (std::vector<std::string>{"Veuillez choisir", "fermé"}));
  EXPECT_EQ(Items(kFireClassCombo), FireClassesUpTo(3));
}

}  // namespace
}  // namespace element_test

// The same input calculated again gives the same passes, the same records
// and the same messages, whether it is the first calculation after the
// element was loaded, a later one, or one after a language switch reloaded
// the element.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "app/analysis_record_fields.h"
#include "app/project_fixture.h"
#include "app/screen_layout.h"
#include "common/analysis_window_controls.h"
#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/windows.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "support/user_actions.h"

namespace project_test {
namespace {

constexpr int W = kMainWindow;
constexpr int kFrench = 2;
constexpr const char* kNoNeutralAxisWarning =
    "Es liegt keine Spannungsnullinie in Teilquerschnitt 2.\rDas Gamma-Verfahren ist nur bedingt anwendbar.\rDie "
    "Ergebnisse sind zu prüfen!";
constexpr const char* kNoNeutralAxisWarningInFrench =
    "Il n'y a pas d'axe neutre dans la section partielle 2.\rLa méthode gamma n'est applicable que sous "
    "réserve.\rLes résultats sont à vérifier !";

// Everything the section analysis and the beam model leave behind.
struct AnalysisState {
  CrossSectionPropertiesRecord properties;
  CrossSectionFirstPassRecord firstPass;
  CrossSectionModelRecord model;
  BeamModelRecord beam;
  std::vector<std::string> boxes;
};

// The first member, element or message in which two states differ, with
// both values; "" when they agree bit for bit.
std::string FirstDifference(const AnalysisState& a, const AnalysisState& b) {
  for (const std::string& difference :
       {CrossSectionPropertiesFields().FirstDifference(a.properties, b.properties),
        CrossSectionFirstPassFields().FirstDifference(a.firstPass, b.firstPass),
        CrossSectionModelFields().FirstDifference(a.model, b.model),
        BeamModelFields().FirstDifference(a.beam, b.beam)}) {
    if (!difference.empty()) return difference;
  }
  if (a.boxes != b.boxes) return "the messages shown";
  return "";
}

class RepeatedCalculation : public ProjectFixture {
 protected:
  void SetUp() override {
    ProjectFixture::SetUp();
    platform::SetDesktopSizeOverride(1920, 1200);  // room for the analysis window
    ReadDesktopSize();
  }

  void TearDown() override {
    platform::CloseWindow(kAnalysisWindow);
    platform::SetDesktopSizeOverride(1280, 1024);
    ProjectFixture::TearDown();
  }

  // A glulam rib element (the 410 mm row with the glulam web) whose neutral
  // axis lies outside part 2 whichever way up: three spans and a left
  // cantilever, graphic output on.
  static void EnterThreeSpansWithLeftCantilever() {
    UserChooseElement({"SARVO Rippe K5", "Sichtbar (12mm)", "_z26_p0", "geschlossen", "410bv", "R-0"});
    if (platform::GetState(W, kGraphicsCheck) != 1) UserClick(kGraphicsCheck);
    UserTab(1);
    UserChoose(kSpanCountCombo, "3");
    UserClick(kLeftCantileverCheck);
    UserEnter(kSpanLengthField + 0, "500");
    UserEnter(kSpanLengthField + 1, "4500");
    UserEnter(kSpanLengthField + 2, "4000");
    UserEnter(kSpanLengthField + 3, "4000");
    UserTab(2);
    for (int column = 0; column <= 3; ++column) UserEnter(kDeadLoadField + column, "1.5");
    UserChoose(kUseCategoryCombo, "A   - Wohnflächen (Decken)                 (2,0 kN/m²)");
  }

  // The load tabs visited, calculate pressed, the analysis window closed
  // again, as a user calculates once more.
  AnalysisState Calculate() {
    dialogs_->Clear();
    UserTab(1);
    UserTab(2);
    UserClick(kCalculateButton);
    const AnalysisState state{CrossSectionProperties, CrossSectionFirstPass, CrossSectionModel, BeamModel,
                              dialogs_->ShownTexts()};
    EXPECT_TRUE(platform::WindowExists(kAnalysisWindow)) << "the calculation did not run";
    test_support::Click(kAnalysisWindow, kCloseAnalysisButton);
    Pump();
    return state;
  }
};

TEST_F(RepeatedCalculation, FirstLaterAndReloadedCalculationsAgreeBitForBitAndInTheirMessages) {
  EnterThreeSpansWithLeftCantilever();
  const AnalysisState first = Calculate();
  // Columns 0 (cantilever), 1..3 (spans at their design lengths) and 7..9
  // (spans at their cut-down lengths) are analysed, each turned and still
  // without a zero line in part 2: one message per column.
  EXPECT_EQ(first.boxes, std::vector<std::string>(7, kNoNeutralAxisWarning));

  EXPECT_EQ(FirstDifference(first, Calculate()), "") << "a later calculation";

  // The messages now in French, the same number of them.
  AnalysisState inFrench = first;
  inFrench.boxes.assign(first.boxes.size(), kNoNeutralAxisWarningInFrench);
  UserToolBar(kLanguageButton[kFrench - 1]);
  EXPECT_EQ(FirstDifference(inFrench, Calculate()), "") << "after the element was reloaded by a language switch";

  UserTab(0);
  UserChoose(kElementHeightCombo, "430bv");
  UserChoose(kElementHeightCombo, "410bv");
  EXPECT_EQ(FirstDifference(inFrench, Calculate()), "") << "after another element was loaded and this one again";
}

// The comparison above names the members of each record: each list holds
// every member, in the record's order.
TEST(RepeatedCalculationRecords, TheMemberListsCoverTheRecords) {
  EXPECT_EQ(CrossSectionPropertiesFields().Uncovered(), "");
  EXPECT_EQ(CrossSectionFirstPassFields().Uncovered(), "");
  EXPECT_EQ(CrossSectionModelFields().Uncovered(), "");
  EXPECT_EQ(BeamModelFields().Uncovered(), "");
}

TEST(RepeatedCalculationRecords, AComparisonNamesTheElementThatDiffersAndAListTheMemberItMisses) {
  struct Sample {
    std::uint8_t flag = 0;
    float value = 0;
    std::array<std::array<float, 2>, 2> grid{};
  };
  Sample a, b;
  b.grid[1][0] = -0.0f;
  const auto all = test_support::RecordFields<Sample>("Sample")
                       .Add(&Sample::flag, "flag")
                       .Add(&Sample::value, "value")
                       .Add(&Sample::grid, "grid");
  EXPECT_EQ(all.Uncovered(), "");
  EXPECT_EQ(all.FirstDifference(a, b), "Sample.grid[1][0]: 0 vs -0");
  const auto missing =
      test_support::RecordFields<Sample>("Sample").Add(&Sample::flag, "flag").Add(&Sample::grid, "grid");
  EXPECT_EQ(missing.Uncovered(), "Sample.grid lies at byte 8, not next after the member listed before it (byte 1)");
}

}  // namespace
}  // namespace project_test

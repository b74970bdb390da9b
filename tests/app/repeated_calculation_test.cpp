// The same input calculated again gives the same passes, the same records
// and the same messages, whether it is the first calculation after the
// element was loaded, a later one, or one after a language switch reloaded
// the element.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "analysis/beam_model.h"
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

// The bytes of a record. The records are program-wide and written member by
// member only, so their padding keeps the zeros of start-up; strings are
// compared apart, as their bytes hold addresses.
template <typename Record>
std::vector<std::uint8_t> BytesOf(const Record& record) {
  std::vector<std::uint8_t> bytes(sizeof(Record));
  std::memcpy(bytes.data(), &record, sizeof(Record));
  return bytes;
}

template <typename Record, typename Strings>
std::vector<std::uint8_t> BytesWithout(const Record& record, const Strings& strings) {
  std::vector<std::uint8_t> bytes = BytesOf(record);
  const auto offset = std::size_t(reinterpret_cast<const std::uint8_t*>(&strings) -
                                  reinterpret_cast<const std::uint8_t*>(&record));
  std::memset(bytes.data() + offset, 0, sizeof(Strings));
  return bytes;
}

// Everything the section analysis and the beam model leave behind.
struct AnalysisState {
  std::vector<std::uint8_t> properties, firstPass, model, beam;
  std::array<std::string, 10> materialTexts, thicknessTexts;
  std::vector<std::string> boxes;

  bool operator==(const AnalysisState&) const = default;
};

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
    AnalysisState state;
    state.properties = BytesWithout(CrossSectionProperties, CrossSectionProperties.LayerMaterialText);
    state.firstPass = BytesOf(CrossSectionFirstPass);
    state.model = BytesWithout(CrossSectionModel, CrossSectionModel.ThicknessText);
    state.beam = BytesOf(BeamModel);
    state.materialTexts = CrossSectionProperties.LayerMaterialText;
    state.thicknessTexts = CrossSectionModel.ThicknessText;
    state.boxes = dialogs_->ShownTexts();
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

  EXPECT_TRUE(Calculate() == first) << "a later calculation";

  // The messages now in French, the same number of them.
  AnalysisState inFrench = first;
  inFrench.boxes.assign(first.boxes.size(), kNoNeutralAxisWarningInFrench);
  UserToolBar(kLanguageButton[kFrench - 1]);
  EXPECT_TRUE(Calculate() == inFrench) << "after the element was reloaded by a language switch";

  UserTab(0);
  UserChoose(kElementHeightCombo, "430bv");
  UserChoose(kElementHeightCombo, "410bv");
  EXPECT_TRUE(Calculate() == inFrench) << "after another element was loaded and this one again";
}

}  // namespace
}  // namespace project_test

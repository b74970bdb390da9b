// Showing and hiding the result panel: the banner in its place while hidden,
// the rows and their marks after a calculation, the empty serviceability
// frames in fire design.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "analysis/design_results.h"
#include "common/picture_numbers.h"
#include "platform/controls.h"
#include "results/calculation_verdict.h"
#include "results/result_panel.h"
#include "results/result_panel_fixture.h"
#include "results/result_panel_state.h"

namespace results_test {
namespace {

// Every row control but the marks, by the main window's layout: frames
// 38..44, the captions, the fields, the span texts and the info icons.
std::vector<int> RowContents() {
  std::vector<int> controls;
  for (int c = 38; c <= 44; ++c) controls.push_back(c);
  for (int c = 97; c <= 108; ++c) controls.push_back(c);
  for (int c = 151; c <= 200; ++c)
    if (c != 170 && (c < 172 || c > 176)) controls.push_back(c);
  for (int c : {205, 206, 207, 208, 297, 298, 299, 300}) controls.push_back(c);
  return controls;
}

// Shown flag and text of every control of the main window.
std::map<int, std::pair<bool, std::string>> WindowSnapshot() {
  std::map<int, std::pair<bool, std::string>> snapshot;
  for (int c = 0; c < 1000; ++c)
    if (platform::Exists(W, c)) snapshot[c] = {platform::IsShown(W, c), platform::GetText(W, c)};
  return snapshot;
}

using ResultPanelVisibility = ResultPanelTest;

TEST_F(ResultPanelVisibility, ShowResultsReplacesTheBannerByTheRows) {
  ShowResults();
  EXPECT_FALSE(Shown(kElementPictureImage));
  EXPECT_TRUE(Shown(kResultPanel));
  for (int c : RowContents()) EXPECT_TRUE(Shown(c)) << c;
  // Bending, shear and the three deflection checks pass; the vibration row
  // waits for its check.
  for (int pass : {258, 260, 262, 264, 266, 268}) EXPECT_TRUE(Shown(pass)) << pass;
  for (int fail : {257, 259, 261, 263, 265, 267, 269, 270}) EXPECT_FALSE(Shown(fail)) << fail;
  EXPECT_EQ(ResultPanelState.Valid, 1);
}

TEST_F(ResultPanelVisibility, HideResultsTakesEveryRowAwayAndKeepsTexts) {
  SetDeflection(3, 5.0f, 4500.0f, 1.5f);
  ShowResults();
  platform::Show(W, kVibrationFailMark, true);  // as a failed vibration check leaves it
  const std::string moment = Text(kPositiveMomentField);
  HideResults();
  EXPECT_TRUE(Shown(kElementPictureImage));
  EXPECT_TRUE(Shown(kResultPanel));
  for (int c : RowContents()) EXPECT_FALSE(Shown(c)) << c;
  for (int mark = 257; mark <= 270; ++mark) EXPECT_FALSE(Shown(mark)) << mark;
  EXPECT_EQ(Text(kPositiveMomentField), moment);
  EXPECT_EQ(ResultPanelState.Valid, 0);
  EXPECT_EQ(ResultPanelState.ExceededDeflectionChecks, 1);
}

TEST_F(ResultPanelVisibility, HideResultsOnAHiddenPanelChangesNothing) {
  const auto before = WindowSnapshot();
  HideResults();
  EXPECT_EQ(WindowSnapshot(), before);
  EXPECT_EQ(ResultPanelState.Valid, 0);
}

TEST_F(ResultPanelVisibility, FireDesignLeavesTheServiceabilityFramesEmpty) {
  // Failing deflection utilisations would count in cold design.
  for (int check = 1; check <= 3; ++check) SetDeflection(check, 50.0f, 4500.0f, 3.0f);
  UtilisationSummary.GoverningMomentPos = 13e6f;
  ChooseFireClass("R-30");
  ShowResults();
  EXPECT_EQ(Text(kPositiveMomentField), "8.00 kNm");
  for (int c : {38, 39, 40, 97, 98, 99, 100, 101, 102, 151, 156, 171, 258, 260, 262}) EXPECT_TRUE(Shown(c)) << c;
  for (int frame = 41; frame <= 44; ++frame) EXPECT_TRUE(Shown(frame)) << frame;
  for (int c : RowContents()) {
    if (c >= 177) {
      EXPECT_FALSE(Shown(c)) << c;
    }
  }
  for (int mark = 263; mark <= 270; ++mark) EXPECT_FALSE(Shown(mark)) << mark;
  EXPECT_EQ(ResultPanelState.ExceededDeflectionChecks, 0);
  EXPECT_EQ(ResultPanelState.Valid, 1);
}

TEST_F(ResultPanelVisibility, ButtonFailsWhereThePanelStillPasses) {
  // 1.003 reads 1.00 with the pass mark; the button allows no tolerance.
  UtilisationSummary.BendingPositive = 1.003f;
  ShowResults();
  EXPECT_TRUE(Shown(258));
  EXPECT_FALSE(Shown(257));
  EXPECT_EQ(CalculateButtonFace(), kCalculateFailedIcon);
}

}  // namespace
}  // namespace results_test

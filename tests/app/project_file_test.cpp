#include "app/project_file.h"

#include <gtest/gtest.h>

#include "app/event_loop.h"
#include "app/project_fixture.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/files.h"
#include "platform/windows.h"
#include "results/result_panel_state.h"
#include "support/user_actions.h"

namespace project_test {
namespace {

constexpr int W = kMainWindow;

class ProjectFileTest : public ProjectFixture {};

// Right after start-up: German, imposed load by category "keine" with no
// partition, EN, no snow, every text empty.
TEST_F(ProjectFileTest, StartUpProjectHasTheDocumentedBytes) {
  UserSave(PathOf("start"));
  ByteBuilder expected;
  expected.Long(0);                                                           // graphics
  for (int i = 0; i < 8; ++i) expected.Long(0);                               // element lists, classes
  expected.Lines(2);                                                          // project, position
  expected.Long(2).Long(0).Long(0).Lines(7);                                  // three spans, no cantilevers
  expected.Long(0).Long(0).Lines(7);                                          // no fill, dead loads
  expected.Long(1).Long(0).Long(1).Long(0).Long(0);                           // category "keine", no partition
  expected.Long(0);                                                           // no snow
  expected.Lines(28);                                                         // point loads
  expected.Long(0).Long(1).Long(-1).Long(-1).Long(1);                         // EN, no snow items, German
  const std::vector<std::uint8_t> bytes = expected.Take();
  ASSERT_EQ(bytes.size(), 188u);
  EXPECT_EQ(FileBytes(PathOf("start.kvt")), bytes);
  EXPECT_EQ(ProjectState.Saved, 1);
  EXPECT_EQ(ProjectState.FileTitle, "start");
  EXPECT_EQ(platform::GetWindowTitle(W), "   VENDRALITH KVT-9 v2.01  -  start");
}

// Free imposed loads and the DIN snow load computed from zone 2 at 1200 m:
// sk = 0.25 + 1.91 * ((1200 + 140) / 760)^2 = 6.1877 kN/m², s = 0.8 * sk = 4.95.
TEST_F(ProjectFileTest, TypedImposedLoadsAndComputedSnowWriteTheirGroups) {
  platform::SetState(W, kNormDinOption, 1);
  platform::SetState(W, kInputTabPanel, 2);
  UserClick(kUseCategoryCheck);
  UserEnter(kImposedLoadField + 1, "2.5");
  UserEnter(kImposedLoadField + 2, "3");
  UserChoose(kDurationClassCombo, TextTables.Label[109]);  // "mittel"
  UserChoose(kPsiCombo, platform::GetItemText(W, kPsiCombo, 5));
  UserClick(kSnowCheck);
  UserEnter(kAltitudeField, "1200");
  UserChoose(kSnowZoneCombo, "2");
  UserEnter(kProjectNameField, "Müller Straße 12 €");
  UserSave(PathOf("Müller.kvt"));

  ByteBuilder expected;
  expected.Long(0);
  for (int i = 0; i < 8; ++i) expected.Long(0);
  expected.Line("M\xfcller Stra\xdf" "e 12 \x80").Line();
  expected.Long(2).Long(0).Long(0).Lines(7);
  expected.Long(0).Long(0).Lines(7);
  expected.Long(0).Line().Line("2.5").Line("3").Lines(4).Long(2).Long(5);  // free input, class 3, psi item 5
  expected.Long(1).Line("4.95").Long(1200).Long(1).Long(2).Float(0.8f);   // computed snow, zone "2"
  expected.Lines(28);
  expected.Long(1).Long(0).Long(-1).Long(-1).Long(1);
  EXPECT_EQ(FileBytes(PathOf("Müller.kvt")), expected.Take());
  EXPECT_EQ(ProjectState.FileTitle, "Müller.kvt");
}

// Under EN the snow load is typed: its text, the altitude and the compute
// check are written, zone and shape coefficient are not.
TEST_F(ProjectFileTest, TypedSnowWritesNoZoneNorCoefficient) {
  platform::SetState(W, kInputTabPanel, 2);
  UserClick(kSnowCheck);
  UserEnter(kSnowLoadField, "1.25");
  UserChoose(kSnowDurationClassCombo, TextTables.Label[53]);  // "mittel"
  UserSave(PathOf("snow"));

  ByteBuilder expected;
  expected.Long(0);
  for (int i = 0; i < 8; ++i) expected.Long(0);
  expected.Lines(2);
  expected.Long(2).Long(0).Long(0).Lines(7);
  expected.Long(0).Long(0).Lines(7);
  expected.Long(1).Long(0).Long(1).Long(0).Long(0);
  expected.Long(1).Line("1.25").Long(0).Long(0);
  expected.Lines(28);
  expected.Long(0).Long(1).Long(1).Long(0).Long(1);
  EXPECT_EQ(FileBytes(PathOf("snow.kvt")), expected.Take());
}

}  // namespace
}  // namespace project_test

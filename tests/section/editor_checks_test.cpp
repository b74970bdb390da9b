#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "section/editor/cross_section_editor_state.h"
#include "section/editor_session.h"
#include "section/model/cross_section_model.h"

namespace section_test {
namespace {

using S = EditorSession;

constexpr const char* kShareText = "Anteil der Querlage muss größer 0% und kleiner 100% sein. ";
constexpr const char* kBoardWidthText = "Die Brettbreite muss größer 0 und kleiner 240 mm sein. ";
constexpr const char* kBoardSumText = "Summe der Brett- und Fugenbreiten ist größer als die Elementbreite.";

// Layer 2 of the new section as a cross layer.
void CrossLayerTwo() { S::Click(kCrossLayerCheck + 2); }

void NoBoardDetail() { S::Click(kBoardDetailCheck); }

void NetWidth610() {
  NoBoardDetail();
  S::Enter(kNetWidthField + 1, "610", kExtraDeadLoadField);
}

// Layer 1 of 625 mm: b1..b4 = 105 and f1..f5 = 20; b5 is typed by the case.
void BoardsUpToB4() {
  for (int j = 0; j <= 3; ++j) S::Enter(BoardWidthField(1, j), "105", kExtraDeadLoadField);
  for (int j = 6; j <= 10; ++j) S::Enter(BoardWidthField(1, j), "20", kExtraDeadLoadField);
}

// Boards of 600 mm in layer 1.
void BoardsOf600() {
  S::Enter(BoardWidthField(1, 0), "300", kExtraDeadLoadField);
  S::Enter(BoardWidthField(1, 1), "300", kExtraDeadLoadField);
}

// Net widths 575 (layer 1) and 563 (layer 2).
void NetWidths575And563() {
  NoBoardDetail();
  S::Enter(kNetWidthField + 1, "575", kExtraDeadLoadField);
  S::Enter(kNetWidthField + 2, "563", kExtraDeadLoadField);
}

struct CheckCase {
  const char* name;
  void (*prepare)();
  int field;
  const char* typed;
  const char* title;  // "" when no box is shown
  std::string text;
  const char* fieldAfter;  // the field's text after OK, right-aligned in 14
  int focused;             // the control with the focus afterwards
  int flag;                // the error flag the field's check left
  int otherField;          // a further field the check rewrites, 0 for none
  const char* otherText;
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const CheckCase kCases[] = {
    {"Share100Passes", CrossLayerTwo, 5042, "100", "", "", "100", kExtraDeadLoadField, 0, 0, ""},
    {"Share0", CrossLayerTwo, 5042, "0", "ACHTUNG !", kShareText, "100", 5042, 1, 0, ""},
    {"Share101", CrossLayerTwo, 5042, "101", "ACHTUNG !", kShareText, "100", 5042, 1, 0, ""},
    {"ShareEmptied", CrossLayerTwo, 5042, "", "ACHTUNG !", kShareText, "100", 5042, 1, 0, ""},
    {"BoardWidth240Passes", CrossLayerTwo, 7042, "240", "", "", "240", kExtraDeadLoadField, 0, 0, ""},
    {"BoardWidth0", CrossLayerTwo, 7042, "0", "ACHTUNG !", kBoardWidthText, "62", 7042, 1, 0, ""},
    {"BoardWidth241", CrossLayerTwo, 7042, "241", "ACHTUNG !", kBoardWidthText, "62", 7042, 1, 0, ""},
    {"NetWidthAboveElementWidth", NoBoardDetail, 5181, "626", "ACHTUNG !",
     "Die Nettobreite der 1. Lage ist größer als die Elementbreite.", "625", 5181, 1, 0, ""},
    {"ContactWiderThanTheNarrowerLayer", NetWidths575And563, 5202, "600", "ACHTUNG !",
     "Die Breite der 1. Kontaktfuge ist größer als die Nettobreite der 2. Lage.", "563", 5202, 1, 0, ""},
    {"BoardsAndJointsFillTheWidth", BoardsUpToB4, 5091, "105", "", "", "105", kExtraDeadLoadField, 0, 5171, "0"},
    {"OneMillimetreTooMany", BoardsUpToB4, 5091, "106", "!!! Achtung !!!", kBoardSumText, "0", 5091, 1, 5171, ""},
    {"ElementWidthBelowANetWidth", NetWidth610, 6007, "600", "ACHTUNG !",
     "Die Elementbreite ist kleiner als die Nettobreite der 1. Lage.", "610", kExtraDeadLoadField, 1, 0, ""},
    {"ElementWidthBelowTheBoards", BoardsOf600, 6007, "500", "!!! Achtung !!!",
     "Summe der Brett- und Fugenbreiten mindestens einer Lage ist größer als die Elementbreite.", "600",
     kExtraDeadLoadField, 1, 0, ""},
};
// clang-format on

class EditorCheckTest : public EditorSession, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(EditorCheckTest, MessageResetFocusAndFlag) {
  const CheckCase& c = GetParam();
  OpenEditorFromMainWindow();
  c.prepare();
  ASSERT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;

  EXPECT_EQ(EnterAndLeave(c.field, c.typed, kExtraDeadLoadField), c.flag);

  if (std::string(c.title).empty()) {
    EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
  } else {
    ASSERT_EQ(dialogs_->Shown().size(), 1u);
    EXPECT_EQ(dialogs_->Last().title, c.title);
    EXPECT_EQ(dialogs_->Last().text, c.text);
    EXPECT_EQ(dialogs_->Last().buttons, platform::Buttons::Ok);
  }
  EXPECT_EQ(Text(c.field), Pad14(c.fieldAfter));
  EXPECT_EQ(platform::FocusedControl(kCrossSectionWindow), c.focused);
  if (c.otherField != 0) {
    EXPECT_EQ(Text(c.otherField), Pad14(c.otherText));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorCheckTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

class EditorChecks : public EditorSession {};

// The model keeps the refused value until the field is read again.
TEST_F(EditorChecks, RefusedShareStaysInTheModelUntilReadAgain) {
  OpenEditorFromMainWindow();
  CrossLayerTwo();
  EnterAndLeave(5042, "150", kExtraDeadLoadField);
  EXPECT_EQ(Text(5042), Pad14("100"));
  EXPECT_EQ(CrossSectionModel.CrossLayerShare[2], 150);
  Enter(5042, "80", kExtraDeadLoadField);
  EXPECT_EQ(CrossSectionModel.CrossLayerShare[2], 80);
}

// Only cross layers are checked: a share left in a longitudinal layer's
// field, as a file can leave it, passes when the checks run.
TEST_F(EditorChecks, ShareOfALongitudinalLayerIsNotChecked) {
  OpenEditorFromMainWindow();
  ChooseLayerCount(5);
  platform::SetText(kCrossSectionWindow, kCrossLayerShareField + 3, "150");
  Click(kCrossLayerCheck + 2);
  EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
  EXPECT_EQ(CrossSectionModel.CrossLayerShare[3], 150);
}

// A cross layer in board-detail mode has one board across the element.
TEST_F(EditorChecks, CrossLayerKeepsOnlyItsFirstBoardAndJoint) {
  OpenEditorFromMainWindow();
  Enter(BoardWidthField(2, 1), "200", kExtraDeadLoadField);
  Click(kCrossLayerCheck + 2);
  EXPECT_EQ(Text(BoardWidthField(2, 0)), Pad14("625"));
  EXPECT_EQ(Text(BoardWidthField(2, 6)), Pad14("0"));
  for (int j : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
    EXPECT_EQ(platform::WholeValue(Text(BoardWidthField(2, j))), 0) << j;
    EXPECT_FALSE(Enabled(BoardWidthField(2, j))) << j;
    EXPECT_EQ(CrossSectionModel.BoardWidth[size_t(j)][2], 0) << j;
  }
  EXPECT_FLOAT_EQ(CrossSectionModel.NetWidth[2], 625);
}

// Several failing layers give one message each, from the bottom up.
TEST_F(EditorChecks, OneMessagePerFailingContactJoint) {
  OpenEditorFromMainWindow();
  Click(kBoardDetailCheck);
  for (int i = 1; i <= 3; ++i) Enter(kNetWidthField + i, "500", kExtraDeadLoadField);
  platform::SetText(kCrossSectionWindow, kContactJointField + 2, "510");
  platform::SetText(kCrossSectionWindow, kContactJointField + 3, "520");
  Enter(5202, "510", kExtraDeadLoadField);
  ASSERT_EQ(dialogs_->Shown().size(), 2u);
  EXPECT_EQ(dialogs_->Shown()[0].text, "Die Breite der 1. Kontaktfuge ist größer als die Nettobreite der 2. Lage.");
  EXPECT_EQ(dialogs_->Shown()[1].text, "Die Breite der 2. Kontaktfuge ist größer als die Nettobreite der 3. Lage.");
  EXPECT_EQ(Text(5202), Pad14("500"));
  EXPECT_EQ(Text(5203), Pad14("500"));
}

}  // namespace
}  // namespace section_test

#include "section/editor/editor_field_handlers.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <ostream>
#include <string>

#include "section/editor_session.h"
#include "section/model/cross_section_model.h"

namespace section_test {
namespace {

using S = EditorSession;

void Nothing() {}
void FourLayers() { S::ChooseLayerCount(4); }
void LooseFill() { S::Choose(kFillKindCombo, 1); }

// Board-detail mode switched off and on shows the block checks; then the
// block is taken into use.
void TopBlockInUse() {
  S::Click(kBoardDetailCheck);
  S::Click(kBoardDetailCheck);
  S::Click(kTopCrossLayerCheck);
}

void BottomBlockInUse() {
  S::Click(kBoardDetailCheck);
  S::Click(kBoardDetailCheck);
  S::Click(kAcousticBottomCheck);
}

// Offset 400 in the top block: with a width of 300 the two exceed 625 mm.
void TopBlockWithOffset400() {
  TopBlockInUse();
  S::Enter(kTopBlockOffsetField, "400", kExtraDeadLoadField);
}

struct FieldCase {
  const char* name;
  void (*prepare)();
  int field;
  const char* typed;
  int leaveFor;
  std::string expected;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << c.name; }

// clang-format off
const FieldCase kCases[] = {
    {"ExtraDeadLoadWithComma", Nothing, kExtraDeadLoadField, "1,5", kElementWidthField, Pad14("1.50")},
    {"FillAreaWithComma", LooseFill, kFillAreaField, "12,5", kExtraDeadLoadField, "12.50"},
    {"AbsorbersInTwoLayers", FourLayers, kAbsorberField, "23", kExtraDeadLoadField, Pad14("23")},
    {"AbsorberLayerTwice", FourLayers, kAbsorberField, "223", kExtraDeadLoadField, Pad14("")},
    {"AbsorberLayerZero", FourLayers, kAbsorberField, "02", kExtraDeadLoadField, Pad14("")},
    {"AbsorberAboveTheLayers", FourLayers, kAbsorberField, "5", kExtraDeadLoadField, Pad14("")},
    {"AbsorberTextTooLong", FourLayers, kAbsorberField, "12345", kExtraDeadLoadField, Pad14("")},
    {"DimensionLineAboveTheLayers", FourLayers, kDimensionLineFieldA, "5", kExtraDeadLoadField, Pad14("")},
    {"TopBlockThicknessWithComma", TopBlockInUse, kTopThicknessField, "2,5", kExtraDeadLoadField, Pad14("2.5")},
    {"TopBlockNegativeThickness", TopBlockInUse, kTopThicknessField, "-3", kExtraDeadLoadField, Pad14("0")},
    {"TopBlockShareBelow30", TopBlockInUse, kTopBlockShareField, "20", kExtraDeadLoadField, Pad14("100")},
    {"TopBlockShare30", TopBlockInUse, kTopBlockShareField, "30", kExtraDeadLoadField, Pad14("30")},
    {"TopBlockOffsetAndWidthBeyondTheElement", TopBlockWithOffset400, kTopBlockWidthField, "300",
     kExtraDeadLoadField, Pad14("0")},
    {"TopBlockCrossBoardTooWide", TopBlockInUse, kTopCrossBoardWidthField, "241", kExtraDeadLoadField, Pad14("62")},
    {"BottomBlockNegativeLowerThickness", BottomBlockInUse, kBottomThicknessLowField, "-1", kExtraDeadLoadField,
     Pad14("0")},
    {"BottomBlockUpperThicknessWithComma", BottomBlockInUse, kBottomThicknessHighField, "1,5", kExtraDeadLoadField,
     Pad14("1.5")},
    {"BottomBlockShareAbove100", BottomBlockInUse, kBottomBlockShareField, "101", kExtraDeadLoadField,
     Pad14("100")},
};
// clang-format on

class EditorFieldCase : public EditorSession, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(EditorFieldCase, IsCorrectedSilently) {
  const FieldCase& c = GetParam();
  OpenEditorFromMainWindow();
  c.prepare();
  Enter(c.field, c.typed, c.leaveFor);
  EXPECT_EQ(Text(c.field), c.expected);
  EXPECT_TRUE(dialogs_->Shown().empty()) << dialogs_->Last().text;
}

INSTANTIATE_TEST_SUITE_P(Cases, EditorFieldCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FieldCase>& info) { return info.param.name; });

class EditorFieldHandlers : public EditorSession {};

TEST_F(EditorFieldHandlers, AbsorberDigitsMarkTheirLayers) {
  OpenEditorFromMainWindow();
  FourLayers();
  Enter(kAbsorberField, "32", kExtraDeadLoadField);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(CrossSectionModel.DrawFlag[i], i == 2 || i == 3 ? 1 : 0) << i;
  Enter(kAbsorberField, "33", kExtraDeadLoadField);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(CrossSectionModel.DrawFlag[i], 0) << i;
}

TEST_F(EditorFieldHandlers, DimensionLinesNameTwoDifferentLayers) {
  OpenEditorFromMainWindow();
  FourLayers();
  Enter(kDimensionLineFieldA, "2", kExtraDeadLoadField);
  Enter(kDimensionLineFieldB, "4", kExtraDeadLoadField);
  EXPECT_EQ(CrossSectionModel.DimensionLineLayerA, 2);
  EXPECT_EQ(CrossSectionModel.DimensionLineLayerB, 4);
  Enter(kDimensionLineFieldB, "2", kExtraDeadLoadField);
  EXPECT_EQ(Text(kDimensionLineFieldA), Pad14(""));
  EXPECT_EQ(Text(kDimensionLineFieldB), Pad14(""));
  EXPECT_EQ(CrossSectionModel.DimensionLineLayerA, 0);
  EXPECT_EQ(CrossSectionModel.DimensionLineLayerB, 0);
}

// The field is in cm², the model in m².
TEST_F(EditorFieldHandlers, FillAreaAndExtraDeadLoadReachTheModel) {
  OpenEditorFromMainWindow();
  LooseFill();
  EXPECT_EQ(Text(kFillAreaField), "0");
  EXPECT_TRUE(Enabled(kFillAreaField));
  EXPECT_EQ(CrossSectionModel.FillKind, 1);
  Enter(kFillAreaField, "12,5", kExtraDeadLoadField);
  EXPECT_FLOAT_EQ(CrossSectionModel.FillArea, 12.5f / 10000);
  Enter(kExtraDeadLoadField, "7,25", kElementWidthField);
  EXPECT_FLOAT_EQ(CrossSectionModel.ExtraDeadLoad, 7.25f);
}

// The area as the field shows it, two decimals, in m²: worked out in double
// and rounded once to the model's float. The second area has more digits
// than a float holds: read through a float it would give 132.38299560546875.
TEST_F(EditorFieldHandlers, FillAreaIsTheShownAreaInSquareMetres) {
  struct Case {
    const char* typed;
    const char* shown;
    std::uint32_t bits;  // of the float area in m²
  };
  const Case cases[] = {
      {"303,25", "303.25", 0x3cf86c22},        // 0.030325
      {"1323830,04", "1323830.04", 0x4304620d},  // 132.3830108642578
      {"0,07", "0.07", 0x36eae18b},            // 7.000000096e-06
      {"12,345", "12.35", 0x3aa1dfb9},         // 0.00123499997; 12.345 is held as 12.34500000000000064
  };
  OpenEditorFromMainWindow();
  LooseFill();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Enter(kFillAreaField, c.typed, kExtraDeadLoadField);
    EXPECT_EQ(Text(kFillAreaField), c.shown);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(CrossSectionModel.FillArea), c.bits);
  }
}

TEST_F(EditorFieldHandlers, FillNeedsBoardDetailMode) {
  OpenEditorFromMainWindow();
  LooseFill();
  Click(kBoardDetailCheck);
  EXPECT_EQ(Text(kFillKindCombo), "nein");
  EXPECT_FALSE(Enabled(kFillKindCombo));
  EXPECT_EQ(Text(kFillAreaField), "");
  EXPECT_FALSE(Enabled(kFillAreaField));
  EXPECT_EQ(CrossSectionModel.FillKind, 0);
  EXPECT_FLOAT_EQ(CrossSectionModel.FillArea, 0);
}

// The cross-board width of a detail block goes back to 62 mm and keeps the
// focus for another try.
TEST_F(EditorFieldHandlers, DetailBlockCrossBoardWidthKeepsTheFocus) {
  OpenEditorFromMainWindow();
  TopBlockInUse();
  Enter(kTopCrossBoardWidthField, "0", kExtraDeadLoadField);
  EXPECT_EQ(CrossSectionModel.CrossBoardWidth[kTopBlockRow], 62);
  EXPECT_EQ(platform::FocusedControl(kCrossSectionWindow), kTopCrossBoardWidthField);
  Enter(kTopCrossBoardWidthField, "80", kExtraDeadLoadField);
  EXPECT_EQ(CrossSectionModel.CrossBoardWidth[kTopBlockRow], 80);
}

TEST_F(EditorFieldHandlers, EveryNumberFieldIsRightAligned) {
  OpenEditorFromMainWindow();
  platform::SetText(kCrossSectionWindow, kThicknessField + 1, "  18.0");
  platform::SetText(kCrossSectionWindow, BoardWidthField(2, 3), "7");
  platform::SetText(kCrossSectionWindow, kTopBlockShareField, "55");
  FormatEditorNumberFields();
  EXPECT_EQ(Text(kThicknessField + 1), Pad14("18.0"));
  EXPECT_EQ(Text(BoardWidthField(2, 3)), Pad14("7"));
  EXPECT_EQ(Text(kTopBlockShareField), Pad14("55"));
  EXPECT_EQ(Text(kNetWidthField + 3), Pad14("0"));
}

}  // namespace
}  // namespace section_test

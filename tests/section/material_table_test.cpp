#include "section/model/material_table.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "section/editor/cross_section_editor.h"
#include "section/editor/editor_model_reads.h"
#include "section/editor_fixture.h"

namespace {

using section_test::EditorFixture;

struct GradeRow {
  const char* name;
  std::array<float, 10> values;  // columns 2..11; column 7 as in the EC text
  float dinTension90;            // column 7 of the DIN text
};

// The four grades as the program's tables give them.
// clang-format off
const GradeRow kGrades[] = {
    {"C24",         {11000, 690, 50, 24, 14,   0.5f, 21, 2.5f, 2.0f, 1.1f}, 0.4f},
    {"C30",         {12000, 750, 50, 30, 18,   0.6f, 23, 2.7f, 2.0f, 1.1f}, 0.4f},
    {"GL24h",       {11600, 720, 50, 24, 16.5f, 0.5f, 24, 2.7f, 2.5f, 1.1f}, 0.5f},
    {"Akustik-WT ", {12000, 750, 50, 30, 18,   0.6f, 23, 2.7f, 2.0f, 1.1f}, 0.4f},
};
// clang-format on

class MaterialTableTest : public EditorFixture {
 protected:
  void ChooseNorm(int din, int ec) {
    platform::SetState(kCrossSectionWindow, kDinOption, din);
    platform::SetState(kCrossSectionWindow, kEcOption, ec);
    LoadMaterialTable();
  }

  void ExpectGrades(bool din) {
    ASSERT_EQ(MaterialTable.Count, 4);
    for (int m = 1; m <= 4; ++m) {
      const GradeRow& g = kGrades[m - 1];
      SCOPED_TRACE(g.name);
      EXPECT_EQ(MaterialTable.Text[m][kGradeName], g.name);
      for (int j = 2; j <= 11; ++j) {
        const float expected = j == kTensionStrength90 && din ? g.dinTension90 : g.values[std::size_t(j - 2)];
        EXPECT_FLOAT_EQ(MaterialTable.Value[m][j], expected) << "column " << j;
      }
    }
  }
};

TEST_F(MaterialTableTest, OpeningTheEditorParsesTheEcTable) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  ExpectGrades(false);
  EXPECT_FLOAT_EQ(MaterialTable.Value[1][kTensionStrength90], 0.5f);
  EXPECT_FLOAT_EQ(MaterialTable.Value[2][kTensionStrength90], 0.6f);
  EXPECT_FLOAT_EQ(MaterialTable.Value[3][kTensionStrength90], 0.5f);
  EXPECT_FLOAT_EQ(MaterialTable.Value[4][kTensionStrength90], 0.6f);
  EXPECT_EQ(MaterialTable.Text[3][kTensionStrength0], "16.5");
}

TEST_F(MaterialTableTest, SwitchingNormReparsesAndChangesOnlyTension90) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  ChooseNorm(1, 0);
  ExpectGrades(true);
  // The DIN text ends right after the last value of row 4.
  EXPECT_FLOAT_EQ(MaterialTable.Value[4][kRollingShearStrength], 1.1f);
  EXPECT_EQ(MaterialTable.Text[4][kRollingShearStrength], "1.1");
  ChooseNorm(0, 1);
  ExpectGrades(false);
}

TEST_F(MaterialTableTest, NeitherOptionOnParsesThePreviousTextAgain) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  ChooseNorm(1, 0);
  MaterialTable.Value[2][kTensionStrength90] = 9.0f;
  ChooseNorm(0, 0);
  EXPECT_FLOAT_EQ(MaterialTable.Value[2][kTensionStrength90], 0.4f);
}

TEST_F(MaterialTableTest, BeforeAnyChoiceTheTableIsLeftAlone) {
  MaterialTable.Text[1][kGradeName] = "kept";
  LoadMaterialTable();  // no editor window: neither option is on
  EXPECT_EQ(MaterialTable.Count, 0);
  EXPECT_EQ(MaterialTable.Text[1][kGradeName], "kept");
}

TEST_F(MaterialTableTest, TheEcNoteIsNeverPartOfTheTable) {
  ASSERT_TRUE(OpenCrossSectionEditor());
  MaterialTable.Text[5][kGradeName] = "untouched";
  MaterialTable.Value[5][kModulusE0Mean] = -1.0f;
  ChooseNorm(0, 1);
  EXPECT_EQ(MaterialTable.Count, 4);
  EXPECT_EQ(MaterialTable.Text[5][kGradeName], "untouched");
  EXPECT_FLOAT_EQ(MaterialTable.Value[5][kModulusE0Mean], -1.0f);
  EXPECT_TRUE(MaterialTable.Text[0][kGradeName].empty());
  EXPECT_TRUE(MaterialTable.Text[1][0].empty());
}

TEST(MaterialTexts, LineEndsAndNoteAreAsBuiltIn) {
  EXPECT_EQ(DinMaterialText.substr(DinMaterialText.size() - 4), "\t1.1");
  const std::size_t note = EcMaterialText.find("\r\n\r\nDie Schubfestigkeiten f_v,k");
  ASSERT_NE(note, std::string_view::npos);
  EXPECT_EQ(EcMaterialText.substr(note - 4, 4), "\t1.1");
  EXPECT_NE(EcMaterialText.find("2,5 N/mm² für\r\nBrettschichtholz angenommen"), std::string_view::npos);
  EXPECT_NE(DinMaterialText.find("\r\nAkustik-WT \t12000\t"), std::string_view::npos);
  // Every line ends with CR LF: seven DIN lines, and for EC the four rows,
  // the empty line and the first line of the note.
  auto count = [](std::string_view text, std::string_view part) {
    int found = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++found;
    return found;
  };
  EXPECT_EQ(count(DinMaterialText, "\n"), 6);
  EXPECT_EQ(count(DinMaterialText, "\r\n"), 6);
  EXPECT_EQ(count(EcMaterialText, "\n"), 9);
  EXPECT_EQ(count(EcMaterialText, "\r\n"), 9);
}

}  // namespace

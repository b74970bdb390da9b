// The long report's first page: the layer table with its notes, the weights,
// the number of parts and the finger-joint reductions.
#include <string>

#include "catalogue/current_element.h"
#include "long_report_fixture.h"
#include "long_report_sections.h"
#include "section/editor/cross_section_editor_state.h"
#include "section/picture/cross_section_drawing.h"

namespace long_report_test {
namespace {

class LayerTable : public LongReportTest {
 protected:
  void SetUp() override {
    LongReportTest::SetUp();
    SetOnePartValues();
  }
};

// Rows from 10.9 cm, 0.8 cm apart, the joint line 0.4 cm below each row.
TEST_F(LayerTable, FiveLayersPrintFromTheTopWithJointsAndCrossLayerShares) {
  SetLayers({{40}, {20, true, 60}, {40, false, 0, 1}, {20, true, 80}, {30}});
  PrintLongReport();

  EXPECT_EQ(Find("Querschnittsaufbau von oben nach unten:").page, 1);
  ExpectAt("Querschnittsaufbau von oben nach unten:", 200, 930);
  ExpectAt("Fuge [mm]", 1700, 1010);
  const RecordedPage& page = Pages()[1];
  struct Row {
    int layer;
    const char* grade;
    const char* direction;
    const char* share;
    const char* thickness;
  };
  const Row rows[] = {{5, "C24", "Längs", nullptr, "30.0"},
                      {4, "C24", "Quer", "80", "20.0"},
                      {3, "C30", "Längs", nullptr, "40.0"},
                      {2, "C24", "Quer", "60", "20.0"},
                      {1, "C24", "Längs", nullptr, "40.0"}};
  int joints = 0;
  for (const Row& row : rows) {
    const int y = 1090 + (5 - row.layer) * 80;
    std::vector<std::string> atShare;
    std::vector<std::string> cells;
    for (const RecordedText& shown : page.texts) {
      if (shown.y == y && shown.x == 450) cells.push_back("layer " + shown.text);
      if (shown.y == y && shown.x == 550) cells.push_back("grade " + shown.text);
      if (shown.y == y && shown.x == 740) cells.push_back("dir " + shown.text);
      if (shown.y == y && shown.x == 900) atShare.push_back(shown.text);
      if (shown.y == y && shown.x == 1200) cells.push_back("d " + shown.text);
      if (shown.y == y && shown.x == 1500) cells.push_back("b " + shown.text);
      if (shown.y == y + 40 && shown.x == 1800) {
        ++joints;
        EXPECT_EQ(shown.text, std::to_string(100 + row.layer));
      }
    }
    EXPECT_EQ(cells, (std::vector<std::string>{"layer " + std::to_string(row.layer), std::string("grade ") + row.grade,
                                               std::string("dir ") + row.direction,
                                               std::string("d ") + row.thickness, "b 625"}))
        << row.layer;
    EXPECT_EQ(atShare, row.share ? std::vector<std::string>{row.share} : std::vector<std::string>{}) << row.layer;
  }
  EXPECT_EQ(joints, 4);
  // The rule under the heads: 15.1 cm from x 4.4 cm at 10.6 cm.
  bool rule = false;
  for (const platform::RecordedLine& line : page.lines) rule |= line.x1 == 440 && line.y1 == 1060 && line.x2 == 1950;
  EXPECT_TRUE(rule);
  // One part: no count lines.
  EXPECT_EQ(Find("Anzahl der Teilquerschnitte = 1").text, nullptr);
}

TEST_F(LayerTable, BlocksAddTheirRowsAndTheNote) {
  SetLayers({{40}, {20, true, 60}, {40}});
  CrossSectionProperties.TopBlock = {1, 27.0f, 50.0f, 600.0f};
  CrossSectionProperties.BottomBlock = {1, 30.0f, 22.0f, 40.0f, 625.0f, 1};
  CrossSectionProperties.BottomBlockWidthFactor = 0.747f;
  CrossSectionEditorLayout.TopBlockShown = 1;
  PrintLongReport();

  // Top block at 10.9 cm, then a double step to layer 3.
  ExpectAt("X", 450, 1090, 1);
  ExpectAt("27.0", 1200, 1090, 1);
  ExpectAt("50", 900, 1090, 1);
  ExpectAt("600", 1500, 1090, 1);
  ExpectAt("3", 450, 1170, 1);
  // Layer 1 at 13.3 cm; two steps; the cross row; two steps; the lengthwise row.
  ExpectAt("22.0", 1200, 1410, 1);  // do of the block
  ExpectAt("40", 900, 1410, 1);
  ExpectAt("30.0", 1200, 1490, 1);  // du
  ExpectAt("467", 1500, 1490, 1);   // 625 x 0.747 = 466.9
  EXPECT_EQ(Count("X"), 3);
  EXPECT_NE(Find("HINWEIS: Die (X)-Lagen werden für die Ermittlung der Tragfähigkeit und der").text, nullptr);
  EXPECT_NE(Find("Gebrauchstauglichkeit vernachlässigt.").text, nullptr);
}

TEST_F(LayerTable, GlulamLayerReadsBsshWithItsPropertyLine) {
  SetLayers({{40}, {20, true, 60}, {40, false, 0, 2, true}, {20, true, 60}, {40}});
  // The picture drawn last showed another section: the note names the
  // glulam item of the section in the table.
  CrossSectionDrawing.GlulamMaterialText = "BSSH 640";
  PrintLongReport();

  ExpectAt("BSSH *)", 550, 1250, 1);
  EXPECT_EQ(ReportState.GlulamLayer, 3);
  EXPECT_EQ(ReportState.GlulamKind, 2);
  // Layer 1 at 14.1 cm, then 3 steps: the note at 15.3 cm, its line 0.6 lower.
  ExpectAt("*) Die Lage Nr. 3 besteht aus einer BSSH-Lage mit folgenden Eigenschaften:", 450, 1530, 1);
  ExpectAt("BSSH 1320: L > 1280 mm, B < 0,10*L, B < 125 mm, max. d = 26.5 mm", 450, 1590, 1);
}

TEST_F(LayerTable, OneLayerHasNoJointLine) {
  SetLayers({{40}});
  PrintLongReport();
  ExpectAt("1", 450, 1090, 1);
  for (const RecordedText& shown : Pages()[1].texts) EXPECT_NE(shown.x, 1800) << shown.text;
}

TEST_F(LayerTable, WeightsSplitTheTimberFromTheExtraLoad) {
  SetLayers({{40}, {40}, {40}, {40}});
  CrossSectionProperties.SelfWeight = 62.5f;
  CrossSectionModel.ExtraDeadLoad = 12.25f;
  PrintLongReport();

  // Four layers end at 10.9 + 7 x 0.4 = 13.7 cm; two steps: the weights at 14.5 cm.
  const std::string timber = "Eigengewicht des Holzes berechnet mit einer Wichte von 5 kN/m";
  ExpectAt(timber, 450, 1450, 1);
  ExpectAt("g = 50.25 kg/m", 1600, 1450, 1);
  ExpectAt("g = 12.25 kg/m", 1600, 1510, 1);
  ExpectAt("g = 62.50 kg/m", 1600, 1570, 1);
  ExpectAt("Gesamtgewicht", 450, 1570, 1);
  ExpectAt("3", IndexAfterLetter(Find(timber, 1), timber.size(), ReportState.Fonts.Normal), 1440, 1);
  ExpectAt("Berechnung der Tragfähigkeits- und Steifigkeitskennwerte:", 200, 1650, 1);
}

// In a fire design the table is the residual section: its weight is named so,
// and a double step lower follow the weight the design carries, of the
// element as built, and the extra dead load within it.
TEST_F(LayerTable, FireDesignAddsTheCarriedWeightUnderTheResidualOne) {
  SetLayers({{40}, {40}, {40}, {40}});
  CrossSectionProperties.SelfWeight = 62.5f;
  CrossSectionModel.ExtraDeadLoad = 0.0f;
  platform::SetState(kMainWindow, kFireClassCombo, 2);
  CurrentElement.SectionLoaded = 1;
  CurrentElement.FullSectionSelfWeight = 131.0f;
  CurrentElement.FullSectionExtraDeadLoad = 1.0f;
  ReportState.FireClassIndex = 2;
  PrintLongReport();

  ExpectAt("g = 62.50 kg/m", 1600, 1450, 1);
  ExpectAt("g = 0.00 kg/m", 1600, 1510, 1);
  ExpectAt("Gewicht des Restquerschnitts", 450, 1570, 1);
  ExpectAt("g = 62.50 kg/m", 1600, 1570, 1);
  ExpectAt("Im Nachweis angesetztes Gewicht (Element mit Vollquerschnitt)", 450, 1650, 1);
  ExpectAt("g = 131.00 kg/m", 1600, 1650, 1);
  ExpectAt("davon zusätzliches Eigengewicht (z.B. Absorber, etc.)", 450, 1710, 1);
  ExpectAt("g = 1.00 kg/m", 1600, 1710, 1);
  EXPECT_EQ(Find("Gesamtgewicht").text, nullptr);
  ExpectAt("Berechnung der Tragfähigkeits- und Steifigkeitskennwerte:", 200, 1790, 1);
}

TEST_F(LayerTable, TopFingerJointOfATwentyMillimetreLayer) {
  SetLayers({{40}, {40}, {40}, {20}});
  CrossSectionProperties.FingerJointTopActive = 1;
  PrintLongReport();

  // Heading at 16.5 cm, one part: the note from 17.1 cm, its third line at 18.3 cm.
  ExpectAt("ANMERKUNG: Universalkeilzinkenverbindung oben.", 450, 1710, 1);
  // "KZ,o" is wider than the blanks left for it: what follows moves right.
  ExpectAt("d = 20.0mm -> f     ", 450, 1830, 1);
  EXPECT_TRUE(DrawnAlongALine("d = 20.0mm -> f     = (1-6/d) = 0.700"));
  ExpectAt("KZ,o", IndexAfterLetter(Find("d = 20.0mm -> f     ", 1), std::string("d = 20.0mm -> f").size(),
                                    ReportState.Fonts.Normal),
           1850, 1);
  EXPECT_EQ(Find("ANMERKUNG: Universalkeilzinkenverbindung unten.").text, nullptr);
}

// The bottom lamella's finger joint reduces its bending strength by
// f_KZ,u = 1 - 6/d; one of 6 mm or less keeps nothing: its factor is 0,
// without the rule 1 - 6/d, which would give 0 or less there.
// By hand: 1 - 6/7 = 0.1429, 1 - 6/26.5 = 0.7736.
TEST_F(LayerTable, BottomFingerJointNoteStatesTheFactorTheAnalysisTakes) {
  struct Case {
    float thickness;  // mm
    const char* note;
  };
  const Case cases[] = {{5.0f, "d = 5.0mm -> f     = 0.000"},
                        {6.0f, "d = 6.0mm -> f     = 0.000"},
                        {7.0f, "d = 7.0mm -> f     = (1-6/d) = 0.143"},
                        {26.5f, "d = 26.5mm -> f     = (1-6/d) = 0.774"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    SetLayers({{c.thickness}, {40}, {40}});
    CrossSectionProperties.FingerJointBottomActive = 1;
    PrintLongReport();
    EXPECT_NE(Find("ANMERKUNG: Universalkeilzinkenverbindung unten.").text, nullptr);
    EXPECT_EQ(LinesWith(c.note), 1);
  }
}

TEST_F(LayerTable, AcousticFirstLayerKeepsSixSlotsAndNotesTheTwoLayers) {
  SetLayers({{30, false, 0, 3}, {20, true, 50}, {40}});
  platform::SetState(kMainWindow, kVibrationCombo, 1);
  SetSlotLengths({{1, 4000}, {7, 4000}});
  CrossSectionFirstPass.PartCount = 1;
  PrintLongReport();
  // The vibration slot appears once, in the stiffness derivation only.
  EXPECT_EQ(Count("1. Feld für Schwingungsnachweis"), 1);
  EXPECT_GT(OrderOf("1. Feld für Schwingungsnachweis"), OrderOf("Berechnung der Steifigkeitskennwerte:"));
  EXPECT_NE(Find("Berechnung der Tragfähigkeitskennwerte:").text, nullptr);
  EXPECT_EQ(Find("Berechnung der Tragfähigkeits- und Steifigkeitskennwerte:").text, nullptr);
  EXPECT_NE(Find("HINWEIS: Die Lagen 1 und 2 werden für die Ermittlung der Tragfähigkeit vernachlässigt.").text,
            nullptr);
  ExpectAt("Akustik-WT ", 550, 1250, 1);
}

TEST_F(LayerTable, SeveralPartsAreCounted) {
  SetLayers({{40}, {20, true, 60}, {40}});
  CrossSectionProperties.PartCount = 2;
  CrossSectionProperties.CrossLayerCount = 1;
  PrintLongReport();
  EXPECT_NE(Find("Die Längslagen zwischen den Querlagen werden zu Teilquerschnitten zusammengefasst.").text, nullptr);
  EXPECT_NE(Find("Anzahl der Teilquerschnitte = 2").text, nullptr);
  EXPECT_NE(Find("Anzahl der Querlagen = 1").text, nullptr);
}

TEST_F(LayerTable, VibrationChecksBringElevenSlots) {
  SetLayers({{40}});
  platform::SetState(kMainWindow, kVibrationCombo, 1);
  PrintLongReport();
  EXPECT_EQ(ReportState.SpanSlotCount, 11);
}

}  // namespace
}  // namespace long_report_test

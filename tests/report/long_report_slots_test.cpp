// The span slots of the long report: which slots print, their heads and the
// footers that end them; and the body of a one-part section, its numbers
// worked out by hand from the values the section builder sets.
#include <string>

#include "long_report_fixture.h"
#include "long_report_sections.h"

namespace long_report_test {
namespace {

class SpanSlots : public LongReportTest {
 protected:
  void SetUp() override {
    LongReportTest::SetUp();
    SetLayers({{40}, {40}, {40}, {40}});
    SetOnePartValues();
  }
  static void ExpectOneFooterOnEveryPage() {
    for (std::size_t page = 0; page < Pages().size(); ++page)
      EXPECT_EQ(FooterCount(Pages()[page]), 1) << "page " << page + 1;
  }
};

TEST_F(SpanSlots, TwoSpansWithVibrationPrintTheirSlotsAndTheVibrationSlots) {
  StaticSystem.SpanCount = 2.0f;
  platform::SetState(kMainWindow, kVibrationCombo, 1);
  SetSlotLengths({{1, 4000}, {2, 4500}, {7, 4000}, {8, 4500}});
  PrintLongReport();

  const int first = OrderOf("1. Feld");
  const int second = OrderOf("2. Feld");
  const int firstVibration = OrderOf("1. Feld für Schwingungsnachweis");
  const int secondVibration = OrderOf("2. Feld für Schwingungsnachweis");
  EXPECT_LT(0, first);
  EXPECT_LT(first, second);
  EXPECT_LT(second, firstVibration);
  EXPECT_LT(firstVibration, secondVibration);
  EXPECT_EQ(Find("Linker Kragarm").text, nullptr);
  EXPECT_EQ(Find("Rechter Kragarm").text, nullptr);
  EXPECT_EQ(Find("3. Feld").text, nullptr);
  // A vibration slot shows the geometry and the stiffness only.
  EXPECT_EQ(Count("Wirksame Biegesteifigkeit"), 4);
  EXPECT_EQ(Count("Ermittlung des charakteristischen Wertes des aufnehmbaren positiven Biegemomentes"), 2);
  // The last span's vibration slot ends the report with its footer.
  EXPECT_EQ(AllTexts().back(), "Datei: " + ProjectState.FileTitle);
  ExpectOneFooterOnEveryPage();
}

TEST_F(SpanSlots, WithoutVibrationEverySlotEndsWithTheFooter) {
  StaticSystem.SpanCount = 2.0f;
  SetSlotLengths({{1, 4000}, {2, 4500}, {7, 4000}, {8, 4500}});
  PrintLongReport();
  EXPECT_NE(Find("2. Feld").text, nullptr);
  EXPECT_EQ(Find("1. Feld für Schwingungsnachweis").text, nullptr);
  ExpectOneFooterOnEveryPage();
  // Slot 1 ends on page 3 or 4 with its footer drawn before slot 2 begins.
  const Found slot2 = Find("2. Feld");
  int footersBefore = 0;
  for (const RecordedText& shown : Pages()[slot2.page].texts) {
    if (&shown == slot2.text) break;
    footersBefore += shown.text.rfind("Datei: ", 0) == 0;
  }
  EXPECT_EQ(footersBefore, 1);
}

TEST_F(SpanSlots, ACantileverPrintsFromOneHundredMillimetres) {
  struct Case {
    int length;
    bool printed;
  };
  for (const Case c : {Case{99, false}, Case{100, true}}) {
    SetSlotLengths({{0, c.length}, {1, 4000}});
    PrintLongReport();
    EXPECT_EQ(Find("Linker Kragarm").text != nullptr, c.printed) << c.length;
  }
}

TEST_F(SpanSlots, SlotHeadsShowTheLengthsAndTheVibrationLength) {
  platform::SetState(kMainWindow, kVibrationCombo, 1);
  SetSlotLengths({{1, 4870}, {7, 4800}});
  PrintLongReport();
  // Heading at 17.1 cm, two steps, no note for one part, two steps.
  ExpectAt("1. Feld", 200, 1710);
  ExpectAt("Stützweite: 4870 mm", 450, 1870);
  ExpectAt("effektive Stützweite: 4967 mm", 450, 1930);
  EXPECT_EQ(Count("Stützweite: 4800 mm"), 1);
  EXPECT_EQ(Count("effektive Stützweite: 4800 mm"), 1);
  EXPECT_EQ(Find("Die Nummerierung der Querschnittsteile erfolgt von UNTEN nach OBEN.").text, nullptr);
}

TEST_F(SpanSlots, ATurnedSectionOfThreePartsSaysSoInTwoLines) {
  SetSlotLengths({{1, 4000}});
  CrossSectionProperties.PartCount = 3;
  CrossSectionProperties.FlippedByColumn[1] = 1;
  PrintLongReport();
  // The three count lines of the parts move the slot's heading to 19.3 cm;
  // its head of 2 + 1.5 + 2 + 1.5 + 2 line steps would end at 22.9 cm, past
  // the break line, so it starts page 3 at 3.0 cm, the note's lines at 3.8
  // and 4.4 cm.
  ExpectAt("1. Feld", 200, 300, 2);
  ExpectAt("ANMERKUNG: Der Querschnitt muss für die Berechnung umgedreht werden.", 450, 380, 2);
  ExpectAt("Die Nummerierung der Querschnittsteile erfolgt von OBEN nach UNTEN.", 450, 440, 2);
}

TEST_F(SpanSlots, OnePartSlotPrintsTheWholeSectionAndItsResistances) {
  SetSlotLengths({{1, 4000}});
  PrintLongReport();

  // The lines from 20.1 cm: h, A, E, then I, a and EI.
  ExpectAt("h    = 160.0 mm", 1500, 2010);
  ExpectAt("GQ", IndexAfterLetter(Find("h    = 160.0 mm"), 1, ReportState.Fonts.Normal), 2030);
  ExpectAt("A    = 100000 mm", 1500, 2070);
  ExpectAt("E        = 11000 N/mm", 1500, 2130);
  ExpectAt("I  = 200000000 mm", 1500, 2210);
  ExpectAt("a = 80.0 mm", 1500, 2270);
  const std::string stiffness = "EI     = 2200.00 kNm";
  ExpectAt(stiffness, 1500, 2350);
  ExpectAt("2", IndexAfterLetter(Find(stiffness), stiffness.size(), ReportState.Fonts.Normal), 2340);
  // Edge stresses per kNm: -250 / 100 and 200 / 100.
  EXPECT_NE(Find("  = -2.500 * 10   * M     N/mm").text, nullptr);
  EXPECT_NE(Find("  = 2.000 * 10   * M     N/mm").text, nullptr);
  // +M: 24 / 2.0 = 12.00 at the bottom, 24 / 2.5 = 9.60 at the top governs.
  EXPECT_EQ(Count("-> +M   = 12.00 kNm"), 1);
  // The governing lines read their value after the index.
  EXPECT_EQ(Count("-> +M   = 9.60 kNm"), 1);
  EXPECT_EQ(Count(" = 9.60 kNm"), 1);
  EXPECT_EQ(Count("-> -M   = -9.60 kNm"), 1);
  EXPECT_EQ(Count(" = -9.60 kNm"), 1);
  EXPECT_EQ(Count("-> -M   = -12.00 kNm"), 1);
  EXPECT_FLOAT_EQ(ReportResistances.PosMomentByColumn[1], 9.6f);
  EXPECT_FLOAT_EQ(ReportResistances.NegMomentByColumn[1], -9.6f);
  EXPECT_FLOAT_EQ(ReportResistances.PartPosMomentBottom[1][1], 12.0f);
  // Shear at the neutral axis: S = 2.2e10 / 11000, c = 50 / 100, V = 4 / 0.5.
  EXPECT_TRUE(DrawnAlongALine("S   = 2000000 mm"));
  EXPECT_TRUE(DrawnAlongALine("= S   * E       * V   / (EI     * b) = 0.5000 * 10   * V    N/mm"));
  EXPECT_NE(Find("-> V   = 8.00 kN").text, nullptr);
  // Joints 3, 2, 1 from the top: c = 0.2, 0.4, 0.6; V = 20, 10, 6.67.
  const int joint3 = OrderOf("Fuge zwischen den Lagen 4, 3");
  const int joint2 = OrderOf("Fuge zwischen den Lagen 3, 2");
  const int joint1 = OrderOf("Fuge zwischen den Lagen 2, 1");
  EXPECT_LT(joint3, joint2);
  EXPECT_LT(joint2, joint1);
  EXPECT_NE(Find("-> V   = 20.00 kN").text, nullptr);
  EXPECT_EQ(Count("-> V   = 6.67 kN"), 1);  // joint 1
  EXPECT_EQ(Count(" = 6.67 kN"), 1);         // the governing line
  EXPECT_FLOAT_EQ(ReportResistances.ShearByColumn[1], 4.0f / 0.6f);
  EXPECT_FLOAT_EQ(ReportResistances.JointShearResistance[1][2], 10.0f);
  // One span without cantilevers: no note on the supports.
  EXPECT_EQ(Find("HINWEIS: Die aufnehmbaren Biegemomente über den Stützen berechnen sich aus den").text, nullptr);
  EXPECT_EQ(Find("HINWEIS: Die aufnehmbaren Querkräfte über den Stützen berechnen sich aus den").text, nullptr);
}

TEST_F(SpanSlots, OnePartFingerJointsAndBlockJoint) {
  SetSlotLengths({{1, 4000}});
  CrossSectionProperties.FingerJointBottomActive = 1;
  CrossSectionProperties.FingerJointTopActive = 1;
  CrossSectionModel.Thickness[4] = 30.0f;
  CrossSectionProperties.JointIsBlockJoint = {0, 1, 2, 1};
  platform::SetState(kMainWindow, kSpanCountCombo, 1);
  PrintLongReport();

  // Bottom edge of +M: 24 x 0.850 = 20.4, / 2.0 = 10.20; top edge of -M:
  // 24 x 0.800 = 19.2, / 2.5 = -7.68. The other two edges stay plain.
  const std::string bottom = "Am unteren Rand: |s     |   < f    * f     = 24.0 * 0.850 = 20.4 N/mm-> +M   = 10.20 kNm";
  EXPECT_TRUE(DrawnAlongALine(bottom));
  const Found label = Find("Am unteren Rand: ");
  ASSERT_NE(label.text, nullptr);
  const Found kz = SubscriptOf(label, "KZ,u");
  ASSERT_NE(kz.text, nullptr);
  // After its letter where the pieces before it put the letter; the pixel
  // rounding of a piece's x may take one.
  const std::vector<std::string> texts = AllTexts();
  int inequality = OrderOf("Am unteren Rand: ");
  while (inequality >= 0 && inequality < int(texts.size()) &&
         texts[std::size_t(inequality)].rfind("   < f", 0) != 0)
    ++inequality;
  EXPECT_NEAR(kz.text->x,
              IndexAfterLetter(AtOrder(inequality), std::string("   < f    * f").size(), ReportState.Fonts.Normal), 1);
  EXPECT_TRUE(DrawnAlongALine("   < f    * f     = 24.0 * 0.800 = 19.2 N/mm"));
  EXPECT_NE(Find("-> -M   = -7.68 kNm").text, nullptr);
  EXPECT_EQ(LinesWith("   < f    = 24.0 N/mm"), 2);
  // Joint 2 is a block joint: the note in the index font, 0.8 x 4 / 0.4 = 8.00.
  const Found note = Find("HINWEIS: Blockfuge in der Fuge -> Die Schubfestigkeit muss auf 80% abgemindert werden.");
  ASSERT_NE(note.text, nullptr);
  EXPECT_EQ(note.text->pixelHeight, Find("v,k").text->pixelHeight);
  EXPECT_NE(Find("< 0.8 * f    = 3.2 N/mm").text, nullptr);
  EXPECT_FLOAT_EQ(ReportResistances.JointShearResistance[1][2], 8.0f);
  // Two spans: both notes on the supports.
  EXPECT_NE(Find("aufnehmbaren Biegemomenten in den benachbarten Feldern.").text, nullptr);
  EXPECT_NE(Find("aufnehmbaren Querkräften in den benachbarten Feldern.").text, nullptr);
}

TEST_F(SpanSlots, ZeroStressesAreUnboundedAndNeverGovern) {
  SetSlotLengths({{1, 4000}});
  CrossSectionProperties.WholeStressTopByColumn[1] = 0.0f;
  CrossSectionProperties.PartShearStress[1][1] = 0.0f;
  PrintLongReport();
  // No number for them: the lines say in words that they do not govern.
  EXPECT_EQ(Count("-> nicht maßgebend"), 3);
  EXPECT_EQ(Count("   = 0 N/mm"), 2);
  EXPECT_EQ(Count("= 0 N/mm"), 1);
  EXPECT_FLOAT_EQ(ReportResistances.PosMomentByColumn[1], 12.0f);
  EXPECT_FLOAT_EQ(ReportResistances.NegMomentByColumn[1], -12.0f);
  EXPECT_FLOAT_EQ(ReportResistances.ShearByColumn[1], 4.0f / 0.6f);
}

TEST_F(SpanSlots, NoPartsPrintOnlyTheSlotHead) {
  SetSlotLengths({{1, 4000}});
  CrossSectionProperties.PartCount = 0;
  PrintLongReport();
  EXPECT_NE(Find("1. Feld").text, nullptr);
  EXPECT_EQ(Find("Wirksame Biegesteifigkeit").text, nullptr);
  // The slot loop drew no footer; the report's last page still gets one.
  ExpectOneFooterOnEveryPage();
}

TEST_F(SpanSlots, EveryPageOfAManySlotReportHasOneFooter) {
  StaticSystem.SpanCount = 5.0f;
  platform::SetState(kMainWindow, kVibrationCombo, 1);
  SetSlotLengths({{0, 900}, {1, 4000}, {2, 4500}, {3, 3000}, {4, 4500}, {5, 4000}, {6, 800},
                  {7, 4000}, {8, 4500}, {9, 3000}, {10, 4500}, {11, 4000}});
  PrintLongReport();
  EXPECT_GT(Pages().size(), 6u);
  ExpectOneFooterOnEveryPage();
  // The long part starts on the page after the short report's footer.
  EXPECT_EQ(Find("Querschnittsaufbau von oben nach unten:").page, 1);
}

}  // namespace
}  // namespace long_report_test

// The long report's body for a section of several parts: the gamma method's
// lines, the reference stresses, the bending resistances of every part and
// the shear resistances of the parts and joints, with the numbers worked
// out by hand from the values the section builders set.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "common/text_tables.h"
#include "support/page_audit.h"
#include "long_report_fixture.h"
#include "long_report_sections.h"
#include "report/formula_line.h"

namespace long_report_test {
namespace {

class SeveralParts : public LongReportTest {
 protected:
  void SetUp() override {
    LongReportTest::SetUp();
    SetThreePartValues();
    SetSlotLengths({{1, 4000}});
    platform::SetState(kMainWindow, kNormDinOption, 0);
    platform::SetState(kMainWindow, kNormEnOption, 0);
  }
  // The text that follows `text` in drawing order.
  static std::string After(const std::string& text, int skip = 1, int from = -1) {
    const int at = OrderOf(text, from);
    if (at < 0) return {};
    const std::vector<std::string> texts = AllTexts();
    return at + skip < int(texts.size()) ? texts[at + skip] : std::string();
  }
  // The subscripts on the line of `anchor`, in drawing order.
  static std::vector<std::string> SubscriptsOf(const Found& anchor) {
    std::vector<std::string> indices;
    for (const RecordedText& shown : Pages()[std::size_t(anchor.page)].texts)
      if (shown.y == anchor.text->y + 20) indices.push_back(shown.text);
    return indices;
  }
};

TEST_F(SeveralParts, TwoPartsGiveSevenGeometryLinesAndTheReferenceGamma) {
  CrossSectionProperties.PartCount = 2;
  PrintLongReport();
  for (const char* label : {"Höhe vom Teilquerschnitt 1:", "Fläche vom Teilquerschnitt 1:",
                            "E-Modul vom Teilquerschnitt 1:", "Rollschubmodul der Querlage 1:",
                            "Breite der kleinsten Kontaktfuge der Querlage 1:",
                            "Anteil der Querlage in Trägerlängsrichtung 1:", "Dicke der Querlage 1:",
                            "Höhe vom Teilquerschnitt 2:", "Fläche vom Teilquerschnitt 2:",
                            "E-Modul vom Teilquerschnitt 2:"})
    EXPECT_EQ(Count(label), 1) << label;
  EXPECT_EQ(Count("Rollschubmodul der Querlage 2:"), 0);
  EXPECT_EQ(Count("K"), 1);
  EXPECT_EQ(LineFrom(OrderOf("K") + 1), "  = G         * b     * f     / d      = 1000 N/mm");  // 50 x 500 x 0.8 / 20
  EXPECT_EQ(Count("  = 1"), 1);  // γ2 = 1
  EXPECT_EQ(After("Anteil der Querlage in Trägerlängsrichtung 1:"), "f      = 80 %");
  EXPECT_EQ(After("Anteil der Querlage in Trägerlängsrichtung 1:", 2), "QL,1");
}

// A column's cross-layer values are kept in the orientation it was analysed
// in, as its parts are printed: upright or turned, part 1 has the first
// cross layer, and K is G b f / d of the cross layer printed with it
// (50 x 500 x 0.8 / 20 = 1000, 60 x 600 x 0.9 / 22 = 1472.7).
TEST_F(SeveralParts, ThreePartsPrintEachCrossLayerWithTheSlipModulusItGives) {
  struct Case {
    int flipped;
    const char* firstModulus;  // G of the cross layer printed with part 1
    const char* secondModulus;
    const char* firstSlip;  // K of part 1, then of part 3
    const char* thirdSlip;
  };
  const Case cases[] = {{0, "G          = 50 N/mm", "G          = 60 N/mm", "1000", "1473"},
                        {1, "G          = 50 N/mm", "G          = 60 N/mm", "1000", "1473"}};
  for (const Case& c : cases) {
    CrossSectionProperties.FlippedByColumn[1] = std::uint8_t(c.flipped);
    PrintLongReport();
    EXPECT_EQ(After("Rollschubmodul der Querlage 1:"), c.firstModulus) << c.flipped;
    EXPECT_EQ(After("Rollschubmodul der Querlage 1:", 2), "R,mean,1");
    EXPECT_EQ(After("Rollschubmodul der Querlage 2:"), c.secondModulus) << c.flipped;
    EXPECT_EQ(After("Rollschubmodul der Querlage 2:", 2), "R,mean,3");
    const int firstK = OrderOf("K");
    EXPECT_EQ(LineFrom(firstK + 1), std::string("  = G         * b     * f     / d      = ") + c.firstSlip + " N/mm");
    EXPECT_EQ(LineFrom(OrderOf("K", firstK) + 1),
              std::string("  = G         * b     * f     / d      = ") + c.thirdSlip + " N/mm");
    EXPECT_EQ(Count("  = 1"), 1);
  }
}

TEST_F(SeveralParts, AHeadPastTheBreakLineStartsTheNextPageWithItsGeometry) {
  PrintLongReport();
  // The slot's head from 19.3 cm would end at 22.3 cm, past the break line:
  // it starts page 3 at 3.0 cm, the geometry follows it at 3.0 + (2 + 2 +
  // 1.5 + 2) x 0.4 = 6.0 cm.
  ExpectAt("1. Feld", 200, 300, 2);
  ExpectAt("Die Nummerierung der Querschnittsteile erfolgt von UNTEN nach OBEN.", 450, 380, 2);
  ExpectAt("Höhe vom Teilquerschnitt 1:", 450, 600, 2);
  ExpectAt("h      = 40.0 mm", 1500, 600, 2);
  ExpectAt("TQ,1", IndexAfterLetter(Find("h      = 40.0 mm", 2), 1, ReportState.Fonts.Normal), 620, 2);
  ExpectAt("A      = 25000 mm", 1500, 660, 2);
  ExpectAt("E          = 11000 N/mm", 1500, 720, 2);
  const Found modulus = Find("E          = 11000 N/mm", 2);
  ExpectAt("0,mean,1", IndexAfterLetter(modulus, 1, ReportState.Fonts.Normal), 740, 2);
  ExpectAt("2", IndexAfterLetter(modulus, std::string("E          = 11000 N/mm").size(), ReportState.Fonts.Normal), 710,
           2);
  // The γ line of part 1 from x 4.8 cm, its text moved right only where an
  // index needs the room; "ef" and "2" stand over each other after the l.
  const std::string gammaText = "  = 1 / (1 + pi  * E         * A     / (K  * l    )) = 0.125";
  const int gammaOrder = OrderOf("g") + 1;
  ASSERT_EQ(LineFrom(gammaOrder), gammaText);
  const Found gamma = Find(AllTexts()[std::size_t(gammaOrder)]);
  ASSERT_NE(gamma.text, nullptr);
  // At 4.8 cm unless γ's index would come closer than the least room to
  // its "=": then that room after the index.
  const ReportFontsRecord& f = ReportState.Fonts;
  const double gammaIndexEnd = 4.5 + platform::TextWidthIn(f.Symbol, "g") / 100.0 + kIndexGap +
                               platform::TextWidthIn(f.Index, "1") / 100.0;
  EXPECT_EQ(gamma.text->x, int(std::nearbyint(
                               100 * std::max(4.8, gammaIndexEnd + kIndexClearance -
                                                       platform::TextWidthIn(f.Normal, "  ") / 100.0))));
  const int y = gamma.text->y;
  ExpectAt("g", 450, y);
  const Found ef = Find("ef");
  ASSERT_NE(ef.text, nullptr);
  EXPECT_EQ(ef.text->y, y + 20);
  // After its letter where the pieces before it put the letter; the pixel
  // rounding of a piece's x may take one.
  const std::size_t beforeEf = std::string("  = 1 / (1 + pi  * E         * A     / (K  * l").size();
  EXPECT_NEAR(ef.text->x, IndexAfterLetter(AtOrder(gammaOrder), beforeEf, ReportState.Fonts.Normal), 1);
  ExpectAt("2", ef.text->x, y - 10);
  EXPECT_EQ(Count("I    = 3333333 mm"), 3);
  EXPECT_EQ(Find("g").text->face, "Symbol");
}

TEST_F(SeveralParts, StressesFromTheTopPartDownOrTurnedOver) {
  PrintLongReport();
  EXPECT_EQ(Count("ANMERKUNG: Die Berechnung der wirksamen Biegesteifigkeit erfolgt nach DIN 1052:2008-12, "
                  "Gleichung (25)"),
            0);
  EXPECT_EQ(After("Wirksame Biegesteifigkeit"), "EI     = 3000.00 kNm");
  const int part3 = OrderOf("Biegerandspannung oben im Querschnitt 3");
  const int part2 = OrderOf("Biegerandspannung oben im Querschnitt 2");
  const int part1 = OrderOf("Biegerandspannung oben im Querschnitt 1");
  EXPECT_LT(part3, part2);
  EXPECT_LT(part2, part1);
  EXPECT_EQ(After("Biegerandspannung oben im Querschnitt 3", 2), "  = -3.000 * 10   * M     N/mm");
  // Part 2's normal stress of 0 counts as tension; part 3's is compression.
  const Found zero = Find("    = 0.000 * 10   * M     N/mm");
  ASSERT_NE(zero.text, nullptr);
  const Found sigma = AtOrder(OrderOf(zero.text->text) - 1);
  ASSERT_NE(sigma.text, nullptr);
  EXPECT_EQ(sigma.text->text, "s");
  EXPECT_EQ(sigma.text->x, 1370);
  EXPECT_EQ(sigma.text->y, zero.text->y);
  ExpectAt("t,0,k", IndexAfterLetter(sigma, 1, ReportState.Fonts.Symbol), zero.text->y + 20, zero.page);
  EXPECT_EQ(After("Normalspannung im Querschnitt 3", 3), "c,0,k");

  CrossSectionProperties.FlippedByColumn[1] = 1;
  PrintLongReport();
  EXPECT_LT(OrderOf("Biegerandspannung oben im Querschnitt 1"), OrderOf("Biegerandspannung oben im Querschnitt 3"));
  // Printed as part 1: the analysed part 1 upside down, -300 / 100 on top.
  EXPECT_EQ(After("Biegerandspannung oben im Querschnitt 1", 2), "  = -3.000 * 10   * M     N/mm");
  EXPECT_EQ(After("Biegerandspannung unten im Querschnitt 1", 2), "  = -1.000 * 10   * M     N/mm");
  EXPECT_EQ(After("Normalspannung im Querschnitt 1", 2), "    = -2.000 * 10   * M     N/mm");
}

TEST_F(SeveralParts, NormNotesFrameTheStiffness) {
  platform::SetState(kMainWindow, kNormEnOption, 1);
  PrintLongReport();
  const int before =
      OrderOf("ANMERKUNG: Die Berechnung der Lage der Spannungsnullebene erfolgt nach DIN EN 1995-1-1, Anhang B");
  const int stiffness = OrderOf("Wirksame Biegesteifigkeit");
  const int after =
      OrderOf("ANMERKUNG: Die Berechnung der wirksamen Biegesteifigkeit erfolgt nach DIN EN 1995-1-1, Gleichung (B.1)");
  EXPECT_LT(0, before);
  EXPECT_LT(before, stiffness);
  EXPECT_LT(stiffness, after);
}

TEST_F(SeveralParts, BendingResistancesPerPartAndTheGoverningValues) {
  CrossSectionProperties.FingerJointTopActive = 1;  // top layer 40 mm: f_KZ,o = 0.850
  PrintLongReport();
  const ReportResistancesRecord& r = ReportResistances;
  // +M, part 3: 28 / 3 = 9.33, 23 / 2 = 11.50 (compression), 28 / 1; part 2:
  // 30 / 0.5, the centroid unbounded; part 1: 24 / 1, 14 / 2 = 7.00, 24 / 3.
  EXPECT_FLOAT_EQ(r.PartPosMomentTop[1][3], 28.0f / 3.0f);
  EXPECT_FLOAT_EQ(r.PartPosMomentMiddle[1][3], 11.5f);
  EXPECT_FLOAT_EQ(r.PartPosMoment[1][2], 60.0f);
  EXPECT_FLOAT_EQ(r.PartPosMoment[1][1], 7.0f);
  EXPECT_FLOAT_EQ(r.PosMomentByColumn[1], 7.0f);
  EXPECT_EQ(Count("-> +M   = 7.00 kNm"), 1);
  EXPECT_EQ(Count(" = 7.00 kNm"), 1);  // the governing line
  // Part 2's centroid has no stress under +M nor under -M, and the joints
  // of these values no shear stress: their lines say so in words.
  EXPECT_EQ(Count("   = 0 N/mm"), 2);
  EXPECT_EQ(Count("= 0 N/mm"), 4);
  EXPECT_EQ(Count("-> nicht maßgebend"), 6);
  // -M, part 3: the top edge in tension carries the factor: 28 x 0.85 / 3;
  // its centroid in tension 16 / 2; part 1's centroid in compression 21 / 2.
  const std::string factorText = "   < f    * f     = 28.0 * 0.850 = 23.8 N/mm";
  EXPECT_TRUE(DrawnAlongALine(factorText));
  EXPECT_FLOAT_EQ(r.PartNegMomentTop[1][3], -float(28.0 * (1 - 6.0 / 40) / 3));
  EXPECT_FLOAT_EQ(r.PartNegMomentMiddle[1][3], -8.0f);
  EXPECT_FLOAT_EQ(r.PartNegMomentMiddle[1][1], -10.5f);
  EXPECT_FLOAT_EQ(r.NegMomentByColumn[1], -float(28.0 * (1 - 6.0 / 40) / 3));
  EXPECT_EQ(Count("-> -M   = -7.93 kNm"), 1);
  EXPECT_EQ(Count(" = -7.93 kNm"), 1);
  // Headings from the top part down in both sections.
  const int positive = OrderOf("Ermittlung des charakteristischen Wertes des aufnehmbaren positiven Biegemomentes");
  EXPECT_EQ(AllTexts()[positive + 1], "Teilquerschnitt 3");
  // The factor line, in the pieces its wide indices break it into: each
  // index where the rule puts it or, past a wider one, further right.
  const std::vector<std::string> texts = AllTexts();
  int factorLine = -1;
  for (int i = 0; i < int(texts.size()) && factorLine < 0; ++i)
    if (texts[std::size_t(i)].rfind("   < f", 0) == 0 && LineFrom(i).rfind(factorText, 0) == 0) factorLine = i;
  ASSERT_GE(factorLine, 0);
  const Found line = AtOrder(factorLine);
  ASSERT_NE(line.text, nullptr);
  EXPECT_EQ(line.text->x, 900);
  EXPECT_EQ(LineOf(line).front(), "Am oberen Rand: ");
  const Found kz = SubscriptOf(line, "KZ,o");
  ASSERT_NE(kz.text, nullptr);
  EXPECT_NEAR(kz.text->x, IndexAfterLetter(line, std::string("   < f    * f").size(), ReportState.Fonts.Normal), 1);
  EXPECT_GE(OrderOf("2", factorLine), 0);
  // The governing line in the Heading font, its index measured in it.
  const Found label = Find("maßgebender Wert");
  ASSERT_NE(label.text, nullptr);
  EXPECT_TRUE(label.text->underline);
  const std::vector<std::string> governingLine = LineOf(label);
  // Underlined before and after its index, not under it.
  EXPECT_EQ(governingLine, (std::vector<std::string>{"maßgebender Wert", "-> +M", " = 7.00 kNm"}));
  const Found governing = AtOrder(OrderOf("maßgebender Wert") + 1);
  ASSERT_NE(governing.text, nullptr);
  EXPECT_EQ(governing.text->text, "-> +M");
  EXPECT_EQ(governing.text->x, 1600);
  ExpectAt("Rk", IndexAfterLetter(governing, 5, ReportState.Fonts.Heading), label.text->y + 20, label.page);
  EXPECT_TRUE(Find(" = 7.00 kNm").text->underline);
  EXPECT_FALSE(Find("Rk").text->underline);
  EXPECT_EQ(Count("maßgebender Wert"), 3);
}

constexpr int kUnstressedRow = 1136;

// Part 2's centroid lies on the zero line. Its stress of 0 is neither
// tension nor compression; the stress list names it as it names every
// stress that is not below 0, and its check lines under +M and -M say that
// it does not govern with the same name, upright or turned.
TEST_F(SeveralParts, AStressOfZeroHasOneNameInTheListAndInItsChecks) {
  for (int flipped : {0, 1}) {
    SCOPED_TRACE(flipped);
    CrossSectionProperties.FlippedByColumn[1] = std::uint8_t(flipped);
    PrintLongReport();
    const Found listed = Find("    = 0.000 * 10   * M     N/mm");
    ASSERT_NE(listed.text, nullptr);
    const std::vector<std::string> listIndices = SubscriptsOf(listed);
    ASSERT_FALSE(listIndices.empty());
    EXPECT_EQ(listIndices.front(), "t,0,k");  // σ's, before the "Rk" of M
    int checks = 0;  // "|σ| = 0 N/mm²", σ's index its only subscript
    for (int p = 0; p < int(Pages().size()); ++p)
      for (const RecordedText& shown : Pages()[std::size_t(p)].texts) {
        if (shown.text != "   = 0 N/mm") continue;
        ++checks;
        EXPECT_EQ(SubscriptsOf({&shown, p}), std::vector<std::string>{listIndices.front()});
      }
    EXPECT_EQ(checks, 2);
  }
}

// Where a check place has no stress its line ends in words instead of a
// resistance. Their arrow stands in the column of the arrows of the other
// check lines where the words fit before the end of the header's rule, as
// the words of every language do, and else as far left as they need, never
// past it, as long made-up ones show.
TEST_F(SeveralParts, WordsWithoutStressKeepTheArrowsColumnWhereTheyFit) {
  for (int language = 1; language <= kLanguageCount + 1; ++language) {
    SCOPED_TRACE(language);
    CopyLanguageColumn(std::min(language, kLanguageCount));
    const bool longWords = language > kLanguageCount;
    if (longWords) TextTables.Message[kUnstressedRow] = "this place has no stress and so it limits nothing at all";
    PrintLongReport();
    const std::string words = "-> " + TextTables.Message[kUnstressedRow];
    // The arrows of the check lines with a resistance, not underlined as
    // the governing values are.
    std::set<int> bendingArrows, shearArrows;
    for (const RecordedPage& page : Pages())
      for (const RecordedText& shown : page.texts) {
        if (shown.underline) continue;
        if (shown.text.rfind("-> +M", 0) == 0 || shown.text.rfind("-> -M", 0) == 0) bendingArrows.insert(shown.x);
        if (shown.text.rfind("-> V", 0) == 0) shearArrows.insert(shown.x);
      }
    ASSERT_EQ(bendingArrows.size(), 1u);
    ASSERT_EQ(shearArrows.size(), 1u);
    int bendingLines = 0, shearLines = 0, fitting = 0;
    for (int p = 0; p < int(Pages().size()); ++p) {
      const RecordedPage& page = Pages()[std::size_t(p)];
      const platform::RecordedLine* rule = test_support::HeaderRule(page);
      ASSERT_NE(rule, nullptr);
      const int ruleEnd = std::max(rule->x1, rule->x2);
      for (const RecordedText& shown : page.texts) {
        if (shown.text != words) continue;
        const std::vector<std::string> line = LineOf({&shown, p});
        const bool bending = std::find(line.begin(), line.end(), "   = 0 N/mm") != line.end();
        ++(bending ? bendingLines : shearLines);
        const int column = *(bending ? bendingArrows : shearArrows).begin();
        EXPECT_LE(shown.x + shown.width, ruleEnd) << words;
        if (column + shown.width <= ruleEnd) {
          ++fitting;
          EXPECT_EQ(shown.x, column) << words;
        } else {
          EXPECT_GE(shown.x + shown.width, ruleEnd - 1) << words;
        }
      }
    }
    EXPECT_EQ(bendingLines, 2);
    EXPECT_EQ(shearLines, 4);
    EXPECT_EQ(fitting, longWords ? 0 : 6);
  }
}

TEST_F(SeveralParts, TurnedOverTheFirstRowIsPartOneUpsideDown) {
  CrossSectionProperties.FlippedByColumn[1] = 1;
  PrintLongReport();
  const int positive = OrderOf("Ermittlung des charakteristischen Wertes des aufnehmbaren positiven Biegemomentes");
  const std::vector<std::string> texts = AllTexts();
  EXPECT_EQ(texts[positive + 1], "Teilquerschnitt 1");
  // Part 1's f_m 24 against its bottom stress 300 turned to the top: 8.00.
  EXPECT_EQ(LineFrom(positive + 2), "Am oberen Rand: |s     |   < f    = 24.0 N/mm-> +M   = 8.00 kNm");
  EXPECT_FLOAT_EQ(ReportResistances.PartPosMomentTop[1][3], 8.0f);
}

TEST_F(SeveralParts, PartsWithoutAZeroLineStayOutOfTheShearMinimum) {
  PrintLongReport();
  // Parts 1 and 3 have both edges alike; part 2: 3.5 / 0.3 = 11.67.
  EXPECT_EQ(Count("Dieser Teilquerschnitt hat keine Spannungsnulllinie und ist nicht maßgebend"), 2);
  EXPECT_EQ(Count("Statisches Moment vom Teilquerschnitt 2"), 1);
  EXPECT_EQ(Count("Statisches Moment vom Teilquerschnitt 1"), 0);
  EXPECT_TRUE(DrawnAlongALine("S     = 100000 mm"));  // 12000 x 1e5 / 12000
  EXPECT_TRUE(DrawnAlongALine("= S     * E       * V   / (EI     * b) = 0.3000 * 10   * V    N/mm"));
  EXPECT_FLOAT_EQ(ReportResistances.PartShearResistance[1][2], 3.5f / 0.3f);
}

TEST_F(SeveralParts, TurnedShearUsesTheMirroredPartsStrength) {
  CrossSectionProperties.FlippedByColumn[1] = 1;
  // The turned column keeps its strengths from the top: part 3's f_v first.
  CrossSectionProperties.PartShearStrengthByColumn[1] = {0, 3.0f, 3.5f, 4.0f};
  CrossSectionProperties.PartStressTop[1][1] = -100;  // part 1 gets a zero line
  PrintLongReport();
  // Printed as part 1 with its own c = 0.3, checked with f_v of part 3: 3.0 / 0.3.
  EXPECT_NE(Find("< f    = 3.0 N/mm").text, nullptr);
  EXPECT_FLOAT_EQ(ReportResistances.PartShearResistance[1][3], 10.0f);
}

TEST_F(SeveralParts, JointsFromTheTopWithTheCrossLayersShare) {
  SetTwoPartJointValues();
  platform::SetState(kMainWindow, kSpanCountCombo, 2);
  PrintLongReport();
  const int joint4 = OrderOf("Fuge zwischen den Lagen 5, 4");
  const int joint3 = OrderOf("Fuge zwischen den Lagen 4, 3");
  const int joint2 = OrderOf("Fuge zwischen den Lagen 3, 2");
  const int joint1 = OrderOf("Fuge zwischen den Lagen 2, 1");
  EXPECT_LT(0, joint4);
  EXPECT_LT(joint4, joint3);
  EXPECT_LT(joint3, joint2);
  EXPECT_LT(joint2, joint1);
  EXPECT_EQ(Count("Anteil der benachbarten Querlage in Trägerlängsrichtung"), 2);
  EXPECT_EQ(Count("f = 80 %"), 2);
  const ReportResistancesRecord& r = ReportResistances;
  // Joint 4 plain, part 2: 3.5 / 0.4. Joint 3 on the cross layer: 1.0 / 0.3 x 0.8,
  // its stress line 0.3 x 100 / 80. Joint 2 under it: 1.0 / 0.2 x 0.8. Joint 1 plain,
  // part 1: 4.0 / 0.1.
  EXPECT_FLOAT_EQ(r.JointShearResistance[1][4], 8.75f);
  EXPECT_FLOAT_EQ(r.JointShearResistance[1][3], float(0.8 / 0.3));
  EXPECT_FLOAT_EQ(r.JointShearResistance[1][2], 4.0f);
  EXPECT_FLOAT_EQ(r.JointShearResistance[1][1], 40.0f);
  EXPECT_TRUE(DrawnAlongALine("= S  * E       * V   / (EI     * b * f) = 0.3750 * 10   * V    N/mm"));
  EXPECT_TRUE(DrawnAlongALine("= S  * E       * V   / (EI     * b) = 0.4000 * 10   * V    N/mm"));
  EXPECT_EQ(Count("< f    = 1.0 N/mm"), 2);
  EXPECT_EQ(Count("R,k"), 2);
  EXPECT_NE(Find("S  = 200000 mm").text, nullptr);  // E x 5e4 x 4 / E
  EXPECT_FLOAT_EQ(r.ShearByColumn[1], float(0.8 / 0.3));
  EXPECT_EQ(Count("-> V   = 2.67 kN"), 1);
  EXPECT_EQ(Count(" = 2.67 kN"), 1);
  EXPECT_NE(Find("HINWEIS: Die aufnehmbaren Querkräfte über den Stützen berechnen sich aus den").text, nullptr);
}

TEST_F(SeveralParts, BlockJointCheckReducesTheShearStrength) {
  SetTwoPartJointValues();
  CrossSectionProperties.JointIsBlockJoint[3] = 2;
  PrintLongReport();
  // Joint 3 keeps its share line and "* f" but checks 0.8 x 3.5 / 0.3 = 9.33.
  EXPECT_EQ(Count("f = 80 %"), 2);
  EXPECT_NE(Find("< 0.8 * f    = 2.8 N/mm").text, nullptr);
  EXPECT_FLOAT_EQ(ReportResistances.JointShearResistance[1][3], float(2.8 / 0.3));
  const Found note = Find("HINWEIS: Blockfuge in der Fuge -> Die Schubfestigkeit muss auf 80% abgemindert werden.");
  ASSERT_NE(note.text, nullptr);
  EXPECT_EQ(note.text->x, 500);
}

}  // namespace
}  // namespace long_report_test

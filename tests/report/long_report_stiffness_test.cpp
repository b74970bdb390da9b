// The derivation of the serviceability stiffness that ends the long report
// of a section with an acoustic bottom layer: the first pass of the gamma
// method, slot by slot, including the vibration slots.
#include <string>

#include "long_report_fixture.h"
#include "long_report_sections.h"

namespace long_report_test {
namespace {

// The first pass as the three-part builder's load-bearing values, with its
// own slip moduli and stiffness so that the two can be told apart.
void SetFirstPassFromParts() {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  CrossSectionFirstPassRecord& f = CrossSectionFirstPass;
  f.PartCount = p.PartCount;
  f.CrossLayerCount = p.CrossLayerCount;
  f.PartHeight = p.PartHeight;
  f.PartArea = p.PartArea;
  f.PartModulus = p.PartModulus;
  f.PartCentroid = p.PartCentroid;
  f.PartInertia = p.PartInertia;
  f.PartGamma = p.PartGamma;
  f.PartNeutralAxisOffset = p.PartNeutralAxisOffset;
  f.PartRollingShearModulus = p.PartRollingShearModulus;
  f.PartMinContactJoint = p.PartMinContactJoint;
  f.PartCrossLayerShare = p.PartCrossLayerShare;
  f.PartCrossLayerThickness = p.PartCrossLayerThickness;
  for (int c = 0; c < kSpanColumnCount; ++c) f.EffectiveStiffnessByColumn[c] = 3.5e12f;
}

class StiffnessDerivation : public LongReportTest {
 protected:
  void SetUp() override {
    LongReportTest::SetUp();
    SetThreePartValues();
    SetFirstPassFromParts();
    CrossSectionProperties.Layer1Material = kAcousticBoardItem;
    SetSlotLengths({{1, 4000}});
  }
  static std::string After(const std::string& text, int skip, int from) {
    const int at = OrderOf(text, from);
    const std::vector<std::string> texts = AllTexts();
    return at >= 0 && at + skip < int(texts.size()) ? texts[at + skip] : std::string();
  }
};

TEST_F(StiffnessDerivation, OnlyAnAcousticBottomLayerEndsWithIt) {
  CrossSectionProperties.Layer1Material = 0;
  PrintLongReport();
  EXPECT_EQ(Find("Berechnung der Steifigkeitskennwerte:").text, nullptr);
}

TEST_F(StiffnessDerivation, VibrationSlotsFollowTheRightCantilever) {
  platform::SetState(kMainWindow, kVibrationCombo, 1);
  SetSlotLengths({{0, 800}, {1, 4000}, {6, 900}, {7, 4000}});
  PrintLongReport();
  const int start = OrderOf("Berechnung der Steifigkeitskennwerte:");
  const int left = OrderOf("Linker Kragarm für Gebrauchstauglichkeitsnachweis");
  const int span = OrderOf("1. Feld für Gebrauchstauglichkeitsnachweis");
  const int right = OrderOf("Rechter Kragarm für Gebrauchstauglichkeitsnachweis");
  const int vibration = OrderOf("1. Feld für Schwingungsnachweis");
  EXPECT_LT(0, start);
  EXPECT_LT(start, left);
  EXPECT_LT(left, span);
  EXPECT_LT(span, right);
  EXPECT_LT(right, vibration);
  EXPECT_EQ(Count("1. Feld für Schwingungsnachweis"), 1);
  EXPECT_EQ(Find("2. Feld für Schwingungsnachweis").text, nullptr);
  // The report's last page carries its footer once, like every page.
  for (std::size_t page = 0; page < Pages().size(); ++page)
    EXPECT_EQ(FooterCount(Pages()[page]), 1) << "page " << page + 1;
  EXPECT_EQ(AllTexts().back(), "Datei: " + ProjectState.FileTitle);
}

TEST_F(StiffnessDerivation, FirstPassCrossLayersSlipModuliAndStiffness) {
  struct Case {
    int flipped;
    const char* firstModulus;
    const char* firstSlip;
    const char* thirdSlip;
  };
  // K = G b f / d of the cross layer printed above: 50 x 500 x 0.8 / 20 and
  // 60 x 600 x 0.9 / 22, whichever way the column was analysed (its values
  // are kept in its own orientation).
  const Case cases[] = {{0, "G          = 50 N/mm", "1000", "1473"}, {1, "G          = 50 N/mm", "1000", "1473"}};
  for (const Case& c : cases) {
    CrossSectionFirstPass.FlippedByColumn[1] = std::uint8_t(c.flipped);
    PrintLongReport();
    const int start = OrderOf("Berechnung der Steifigkeitskennwerte:");
    ASSERT_GT(start, 0);
    EXPECT_EQ(After("Rollschubmodul der Querlage 1:", 1, start), c.firstModulus) << c.flipped;
    EXPECT_EQ(After("Rollschubmodul der Querlage 2:", 2, start), "R,mean,3");
    const int firstK = OrderOf("K", start);
    EXPECT_EQ(LineFrom(firstK + 1), std::string("  = G         * b     * f     / d      = ") + c.firstSlip + " N/mm");
    EXPECT_EQ(LineFrom(OrderOf("K", firstK) + 1),
              std::string("  = G         * b     * f     / d      = ") + c.thirdSlip + " N/mm");
    EXPECT_EQ(ReportState.SlipModulusText, std::string(c.thirdSlip) + " N/mm");
    EXPECT_EQ(ReportState.CrossLayerLabel, 3);
    // γ2 = 1 only, once in the slot loop and once here.
    EXPECT_EQ(Count("  = 1"), 2);
    EXPECT_EQ(After("Wirksame Biegesteifigkeit", 1, start), "EI       = 3500.00 kNm");
    EXPECT_EQ(After("Wirksame Biegesteifigkeit", 2, start), "ef,ser");
    const Found heading = Find("Die Längslagen zwischen den Querlagen werden zu Teilquerschnitten zusammengefasst.");
    ASSERT_NE(heading.text, nullptr);
    EXPECT_EQ(Count("Anzahl der Teilquerschnitte = 3"), 2);
  }
}

TEST_F(StiffnessDerivation, OnePartFirstPassPrintsTheWholeSection) {
  CrossSectionFirstPass.PartCount = 1;
  CrossSectionFirstPass.WholeHeightByColumn[1] = 190.0f;
  CrossSectionFirstPass.WholeModulus[1][1] = 10500.0f;
  CrossSectionFirstPass.EffectiveStiffnessByColumn[1] = 1.25e12f;
  PrintLongReport();
  const int start = OrderOf("Berechnung der Steifigkeitskennwerte:");
  const int slot = OrderOf("1. Feld für Gebrauchstauglichkeitsnachweis", start);
  EXPECT_EQ(After("1. Feld für Gebrauchstauglichkeitsnachweis", 1, start), "Stützweite: 4000 mm");
  EXPECT_GT(slot, start);
  EXPECT_NE(Find("h    = 190.0 mm").text, nullptr);
  EXPECT_NE(Find("E        = 10500 N/mm").text, nullptr);
  EXPECT_EQ(After("Wirksame Biegesteifigkeit", 1, start), "EI       = 1250.00 kNm");
  EXPECT_EQ(After("Wirksame Biegesteifigkeit", 2, start), "ef,ser");
  EXPECT_EQ(Find("Anzahl der Teilquerschnitte = 1").text, nullptr);
}

}  // namespace
}  // namespace long_report_test

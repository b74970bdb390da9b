// The fill lies in the element's cavities, and a fire from below leaves it
// there: in a fire class the element carries the fill it was built with, its
// kind and area those of the same element in R-0, whatever the residual
// section's record holds. The residual section still gives the stiffness
// and the resistances.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "analysis/load_case_results.h"
#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "input/design_input.h"
#include "input/element_tab_fixture.h"
#include "input/one_span_design.h"
#include "platform/controls.h"
#include "platform/images.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "support/design_case.h"

namespace element_test {
namespace {

constexpr int W = kMainWindow;
constexpr const char* kSpan = "5000";
// kN/m of 1 cm² of loose fill at 1400 kg/m³: 1e-4 m² x 1400 x 9.81 / 1000.
constexpr double kLooseFillPerCm2 = 1e-4 * 1400 * 9.81 / 1000;

// Rows of the catalogue whose residual records hold another fill than the
// element as built (R-0 fill, residual record's fill).
// 256 cm², residual 174 cm².
const ElementChoice kRippeZ26P26170{"SARVO Rippe K5", "Sichtbar (12mm)", "_z26_p26", "geschlossen", "170", "R-0"};
// 323 cm², residual 241 cm² in.
const ElementChoice kRippeR25Z80P26230{"SARVO Rippe K5-r25", "Sichtbar (12mm)", "_z80_p26", "geschlossen", "230",
                                       "R-0"};
// 137 cm², residual 219 cm²: the fill as built is the smaller one here.
const ElementChoice kRippeR25Z26P26150{"SARVO Rippe K5-r25", "Sichtbar (12mm)", "_z26_p26", "geschlossen", "150",
                                       "R-0"};
// Insulation (area 0), residual record without fill.
const ElementChoice kBlockZ53P53210{"SARVO Block K5", "Sichtbar (12mm)", "_z53_p53", "gering absorbierend", "210",
                                    "R-0"};

struct FillShown {
  int kind = 0;
  float area = 0;  // m²
  float load = 0;  // kN/m
  std::string checkText;
  int checkState = 0;
  bool checkEnabled = false;
  std::vector<std::string> densities;
  std::string density;
  float permanentLineLoad = 0;  // load case 1, N/mm
  std::vector<int> loadDrawing;
};

class FireFill : public ElementTabFixture {
 protected:
  // The design entered and calculated with the element's fill ticked (at
  // 1400 kg/m³ for loose fill), the line-load tab in front.
  static FillShown CalculateWithFill(const ElementChoice& element, const std::string& fireClass) {
    test_support::EnterAndCalculate(OneSpanDesign(element, fireClass, kSpan));
    EXPECT_EQ(CurrentElement.SectionLoaded, 1);
    UserTab(2);
    if (platform::IsEnabled(W, kFillCheck) && platform::GetState(W, kFillCheck) != 1) UserClick(kFillCheck);
    if (CrossSectionModel.FillKind == 1) UserChoose(kFillDensityCombo, "1400");
    UserClick(kCalculateButton);
    FillShown shown;
    shown.kind = CrossSectionModel.FillKind;
    shown.area = CrossSectionModel.FillArea;
    shown.load = LoadInput.FillLoad;
    shown.checkText = platform::GetText(W, kFillCheck);
    shown.checkState = platform::GetState(W, kFillCheck);
    shown.checkEnabled = platform::IsEnabled(W, kFillCheck);
    shown.densities = Items(kFillDensityCombo);
    shown.density = platform::GetText(W, kFillDensityCombo);
    shown.permanentLineLoad = LoadCaseResults.PermanentLineLoad[1];
    for (int y = 0; y < kSystemSketchHeight; ++y)
      for (int x = 0; x < kSystemSketchWidth; ++x) shown.loadDrawing.push_back(platform::ImagePixel(kSystemSketchImage, x, y));
    return shown;
  }

  static double PanelNumber(int field) { return std::stod(platform::GetText(W, field)); }
};

struct FireFillCase {
  ElementChoice element;
  const char* fireClass;
  int kind;
  double builtArea;  // cm², the R-0 row's
};

void PrintTo(const FireFillCase& c, std::ostream* out) {
  *out << c.element.model << " " << c.element.variant << " " << c.element.height << " " << c.fireClass;
}

class FireClassFill : public FireFill, public ::testing::WithParamInterface<FireFillCase> {};

TEST_P(FireClassFill, IsThatOfTheElementAsBuilt) {
  const FireFillCase& c = GetParam();
  const FillShown built = CalculateWithFill(c.element, "R-0");
  EXPECT_EQ(built.kind, c.kind);
  EXPECT_NEAR(built.area, c.builtArea / 1e4, 1e-7);
  EXPECT_NEAR(built.load, c.builtArea * kLooseFillPerCm2 * (c.kind == 1), 1e-5);
  EXPECT_EQ(built.checkState, 1);
  EXPECT_TRUE(built.checkEnabled);

  const FillShown fire = CalculateWithFill(c.element, c.fireClass);
  EXPECT_EQ(platform::GetText(W, kFireClassCombo), c.fireClass);
  EXPECT_EQ(fire.kind, built.kind);
  EXPECT_EQ(fire.area, built.area);
  EXPECT_EQ(fire.load, built.load);
  EXPECT_EQ(fire.checkText, built.checkText);
  EXPECT_EQ(fire.checkState, built.checkState);
  EXPECT_EQ(fire.checkEnabled, built.checkEnabled);
  EXPECT_EQ(fire.densities, built.densities);
  EXPECT_EQ(fire.density, built.density);
  // Self weight and fill as built, dead load as typed: case 1 alike.
  EXPECT_EQ(fire.permanentLineLoad, built.permanentLineLoad);
  // The self-weight and fill bands with their labels, pixel for pixel.
  EXPECT_TRUE(fire.loadDrawing == built.loadDrawing);
}

INSTANTIATE_TEST_SUITE_P(Classes, FireClassFill,
                         ::testing::Values(FireFillCase{kRippeZ26P26170, "R-30", 1, 256},
                                           FireFillCase{kRippeR25Z26P26150, "R-30", 1, 137},
                                           FireFillCase{kBlockZ53P53210, "R-30", 2, 0},
                                           FireFillCase{kRippeR25Z80P26230, "R-60", 1, 323},
                                           FireFillCase{kRippeR25Z80P26230, "R-90", 1, 323}),
                         [](const ::testing::TestParamInfo<FireFillCase>& info) {
                           std::string name = std::string(info.param.fireClass).erase(1, 1) + "_" +
                                              info.param.element.variant.substr(1) + "_" + info.param.element.height;
                           return name;
                         });

// R-30 of "RippeK5 z26 p26 a0 170" on one span, l = 5,0 m, loose fill at
// 1400 kg/m³. As built, bottom to top: 12 x 625 soffit board, 20 x 625 cross
// layer (100 %), 26,5 x 327, 26,5 x 617, 20 x 617 cross layer (100 %), glulam
// 20 x 215, 20 x 335 and 25 x 392:
//   A   = 7500 + 12500 + 8665,5 + 16350,5 + 12340 + 4300 + 6700 + 9800
//       = 78 156 mm² at 5 kN/m³ = 0,390780 kN/m
//   fill: 256 cm² = 0,0256 m² x 1400 kg/m³ x 9,81 / 1000 = 0,351590 kN/m
//   g   = 0,390780 + 0,351590 + 1,0 x 0,625 = 1,367370 kN/m
//   q   = 2,0 x 0,625 = 1,25 kN/m, psi2 = 0,3
//   fire combination (gammaG 1,0, psi2 on q; no snow):
//   q_fi = 1,367370 + 0,3 x 1,25 = 1,742370 kN/m
//   M = q_fi l² / 8 = 1,742370 x 25 / 8 = 5,444907 kNm
//   V = q_fi l / 2 = 1,742370 x 5 / 2 = 4,355926 kN
// The residual record's 174 cm² (0,238970 kN/m) would give 5,093 kNm.
TEST_F(FireFill, FireDesignOfOneSpanWithFillAsWorkedOutByHand) {
  const FillShown fire = CalculateWithFill(kRippeZ26P26170, "R-30");
  EXPECT_EQ(platform::GetText(W, kFireClassCombo), "R-30");
  EXPECT_NEAR(CurrentElement.SelfWeightLine, 78156 * 5e-6, 1e-5);
  EXPECT_NEAR(fire.load, 0.0256 * 1400 * 9.81 / 1000, 1e-5);
  // The panel rounds to 2 decimals.
  EXPECT_NEAR(PanelNumber(kPositiveMomentField), 5.444907, 0.005);
  EXPECT_NEAR(PanelNumber(kShearForceField), 4.355926, 0.005);
}

}  // namespace
}  // namespace element_test

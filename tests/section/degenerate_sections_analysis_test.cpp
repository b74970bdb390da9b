// No section the editor or the catalogue can produce, and none of the
// degenerate ones the editor refuses later (empty parts, zero widths, zero
// thicknesses), lets a NaN or an infinity out of the analysis.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"
#include "section/section_test_fixture.h"

namespace {

using section_test::BlockInput;
using section_test::LayerInput;

bool Finite(float value) { return std::isfinite(value); }
bool Finite(const TopBlockInput& b) { return Finite(b.Thickness) && Finite(b.Share) && Finite(b.Width); }
bool Finite(const BottomBlockInput& b) {
  return Finite(b.LowerThickness) && Finite(b.UpperThickness) && Finite(b.Share) && Finite(b.Width);
}
bool Finite(const PartValues& v) {
  return Finite(v.Height) && Finite(v.Area) && Finite(v.Modulus) && Finite(v.Inertia) && Finite(v.BendingStrength) &&
         Finite(v.TensionStrength) && Finite(v.CompressionStrength) && Finite(v.ShearStrength) &&
         Finite(v.RollingShearStrength) && Finite(v.Centroid);
}
bool Finite(const CrossLayerValues& v) {
  return Finite(v.MinContact) && Finite(v.RollingShearModulus) && Finite(v.RollingShearStrength) &&
         Finite(v.Share) && Finite(v.Thickness);
}
template <typename T, std::size_t N>
bool Finite(const std::array<T, N>& values) {
  for (const T& value : values) {
    if (!Finite(value)) return false;
  }
  return true;
}
template <typename... T>
bool AllFinite(const T&... fields) {
  return (Finite(fields) && ...);
}

// Every real the analysis writes.
::testing::AssertionResult AnalysisIsFinite() {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const CrossSectionFirstPassRecord& f = CrossSectionFirstPass;
  const CrossSectionModelRecord& m = CrossSectionModel;
  const bool scalars = AllFinite(p.TopBlock, p.BottomBlock, p.EffectiveStiffness, p.SecondPassStiffness, p.SelfWeight,
                                 p.TopBlockWeight, p.BottomBlockWeight, p.BottomBlockWidthFactor,
                                 p.PositiveMomentResistance, p.NegativeMomentResistance, p.ShearResistance,
                                 p.NeutralAxisHeight, p.LowerPartResultant);
  const bool current = AllFinite(
      p.PartBendingStrength, p.PartTensionStrength, p.PartCompressionStrength, p.PartShearStrength,
      p.PartRollingShearStrength, p.SlipModulus, p.CurrentPartHeight, p.CurrentPartArea, p.CurrentPartModulus,
      p.CurrentPartCentroid, p.CurrentPartInertia, p.CurrentPartGamma, p.CurrentPartDistance, p.CurrentEdgeStressTop,
      p.CurrentEdgeStressBottom, p.CurrentCentroidStress, p.CurrentPartStaticMoment, p.CurrentPartShearStress,
      p.PartBottomHeight, p.PartZeroLineHeight, p.PartValueCopy, p.RollingShearStrength,
      p.CurrentCrossLayerThickness, p.CurrentCrossLayerShare, p.CurrentCrossLayerMinContact,
      p.CurrentCrossLayerRollingShearModulus, p.CrossLayerValueCopy, p.LayerArea, p.LayerCentroidHeight,
      p.LayerTopHeight, p.LayerStaticMoment, p.CurrentJointStaticMoment, p.CurrentJointShearStress,
      p.PartTopStressFactor, p.PartBottomStressFactor, p.PartNormalStressFactor, p.PartShearStressFactor,
      p.JointShearStressFactor);
  const bool columns = AllFinite(
      p.PartHeight, p.PartArea, p.PartModulus, p.PartRollingShearModulus, p.PartMinContactJoint,
      p.PartCrossLayerShare, p.PartCrossLayerThickness, p.PartGamma, p.PartCentroid, p.PartInertia,
      p.PartNeutralAxisOffset, p.EffectiveStiffnessByColumn, p.PartStressTop, p.PartStressBottom,
      p.PartStressNormal, p.PartNeutralAxisWidth, p.PartStaticMoment, p.PartShearStress, p.JointStaticMoment,
      p.JointShearStress, p.JointCrossLayerShare, p.WholeHeightByColumn, p.WholeAreaByColumn, p.WholeModulus,
      p.WholeNeutralAxisByColumn, p.WholeInertiaByColumn, p.WholeStressTopByColumn, p.WholeStressBottomByColumn);
  const bool firstPass = AllFinite(
      f.PartHeight, f.PartArea, f.PartModulus, f.PartCentroid, f.PartInertia, f.PartGamma, f.PartNeutralAxisOffset,
      f.WholeModulus, f.PartRollingShearModulus, f.PartMinContactJoint, f.PartCrossLayerShare,
      f.PartCrossLayerThickness, f.EffectiveStiffnessByColumn, f.WholeHeightByColumn, f.WholeAreaByColumn,
      f.WholeNeutralAxisByColumn, f.WholeInertiaByColumn, f.SlipModulus);
  const bool model = AllFinite(m.Thickness, m.NetWidth, m.FillArea);
  if (scalars && current && columns && firstPass && model) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "non-finite: scalars " << !scalars << ", current pass " << !current
                                       << ", columns " << !columns << ", first pass " << !firstPass << ", model "
                                       << !model;
}

class DegenerateSectionsTest : public section_test::SectionFixture {
 protected:
  // Apply, then every span column at its own length, as the beam analysis.
  void AnalyseEveryColumn(const std::array<float, kSpanColumnCount>& lengths) {
    Apply(0.0f);
    for (int column = 0; column < kSpanColumnCount; ++column) {
      if (lengths[std::size_t(column)] >= 0.1f) AnalyseColumn(column, lengths[std::size_t(column)]);
    }
  }
};

// A section as the editor admits it: 1..8 layers, at most two inner cross
// layers never side by side, contact joints within the narrower layer.
std::vector<LayerInput> RandomSection(std::mt19937& random) {
  auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const int n = pick(1, 8);
  std::vector<LayerInput> layers(static_cast<std::size_t>(n));
  for (int i = 1; i <= n; ++i) {
    LayerInput& layer = layers[std::size_t(i - 1)];
    layer.thickness = float(pick(100, 800)) / 10.0f;
    layer.netWidth = float(pick(200, 625));
    layer.material = pick(0, 2);
    layer.glulam = i > 1 && i < n && pick(0, 4) == 0;
    layer.blockJointBelow = pick(0, 5) == 0;
  }
  if (n > 2 && pick(0, 3) == 0) layers[0].material = 3;
  int crossLayers = 0;
  for (int i = 2; i <= n - 1 && crossLayers < 2; ++i) {
    if (layers[std::size_t(i - 2)].cross || pick(0, 2) != 0) continue;
    LayerInput& layer = layers[std::size_t(i - 1)];
    layer.cross = true;
    layer.netWidth = 625;
    layer.share = pick(1, 100);
    ++crossLayers;
  }
  for (int i = 2; i <= n; ++i) {
    const float narrower = std::min(layers[std::size_t(i - 2)].netWidth, layers[std::size_t(i - 1)].netWidth);
    layers[std::size_t(i - 1)].contactJointBelow = pick(1, int(narrower));
  }
  return layers;
}

TEST_F(DegenerateSectionsTest, RandomAdmissibleSectionsStayFiniteInEveryColumn) {
  std::mt19937 random(20240611);
  for (int run = 0; run < 300; ++run) {
    StartAfresh();
    const std::vector<LayerInput> layers = RandomSection(random);
    Describe(layers);
    SetFingerJoints(random() % 2 == 0, random() % 2 == 0);
    SetTopBlock({random() % 2 == 0, "26.5", "0", "100", "625"});
    SetBottomBlock({random() % 2 == 0, "20", "25", "100", "625", random() % 2 == 0});
    std::array<float, kSpanColumnCount> lengths{};
    for (float& length : lengths) length = float(random() % 120) / 10.0f;
    AnalyseEveryColumn(lengths);
    ASSERT_TRUE(AnalysisIsFinite()) << "section " << run << " of " << layers.size() << " layers";
    EXPECT_GT(CrossSectionProperties.PositiveMomentResistance, 0.0f) << run;
    EXPECT_LT(CrossSectionProperties.NegativeMomentResistance, 0.0f) << run;
    EXPECT_GT(CrossSectionProperties.ShearResistance, 0.0f) << run;
    EXPECT_EQ(CrossSectionModel.Flipped, 0) << run;
  }
}

struct DegenerateCase {
  const char* name;
  std::vector<LayerInput> layers;
  bool stiffnessless;  // nothing carries: EIef 0 and the sentinel resistances
};

TEST_F(DegenerateSectionsTest, DegenerateSectionsStayFinite) {
  const DegenerateCase cases[] = {
      {"all boards 0", {{40, 0, 0, false, 100, 0}, {30, 0, 0, true, 100, 0}, {40, 0, 0, false, 100, 0}}, true},
      {"one layer without width", {{100, 0}}, true},
      {"layers without thickness", {{0, 625}, {0, 625, 0, true}, {0, 625}}, true},
      {"one layer without thickness", {{40, 625}, {0, 625, 0, true}, {40, 625}}, false},
      {"lower part without width", {{40, 0, 0, false, 100, 0}, {30, 625, 0, true, 100, 0}, {40, 625}}, false},
      {"no contact at the cross layer", {{40, 625}, {30, 625, 0, true, 100, 0}, {40, 625, 0, false, 100, 0}}, false},
      {"cross layer without share", {{40, 625}, {30, 625, 0, true, 0}, {40, 625}}, false},
      {"acoustic, bearing section starting with a cross layer",
       {{25, 625, 3}, {20, 625}, {30, 625, 0, true}, {40, 625}, {40, 625}}, false},
      {"acoustic, one bearing layer", {{25, 625, 3}, {20, 625}, {40, 625}}, false},
      {"finger-jointed lamellas of 5 mm", {{5, 625}, {90, 625}, {5, 625}}, false},
  };
  const std::array<float, kSpanColumnCount> lengths = {0, 4, 3.2f, 0, 0, 0, 1.5f, 5, 4, 0, 0, 0};
  for (const DegenerateCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    Describe(c.layers);
    SetFingerJoints(true, true);
    AnalyseEveryColumn(lengths);
    EXPECT_TRUE(AnalysisIsFinite());
    if (c.stiffnessless) {
      EXPECT_EQ(CrossSectionProperties.EffectiveStiffness, 0.0f);
      EXPECT_EQ(CrossSectionProperties.PositiveMomentResistance, 1e10f);
      EXPECT_EQ(CrossSectionProperties.NegativeMomentResistance, -1e10f);
      EXPECT_EQ(CrossSectionProperties.ShearResistance, 1e10f);
    }
  }
}

}  // namespace

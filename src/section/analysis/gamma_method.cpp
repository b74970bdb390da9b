#include "section/analysis/gamma_method.h"

#include "section/analysis/cross_section_properties.h"
#include "section/analysis/reference_stresses.h"
#include "section/analysis/section_arithmetic.h"
#include "section/analysis/sub_cross_sections.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"

namespace {

using section_arithmetic::QuotientOrZero;
using section_arithmetic::StoreAtColumn;

// Timber at 500 kg/m³ as kg per metre of element per mm² of section.
constexpr double kLayerWeightFactor = 5.09684e-4;
constexpr double kBlockWeightFactor = 0.0005 / 0.981;
constexpr double kSlotWidthFactor = 0.747;
// a_2 above this small negative value counts as 0: no turning for rounding.
constexpr double kNeutralAxisTolerance = -0.2;

void ClearPassWorkFields() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  p.CrossLayerPosition = {};
  p.PartLayerCount = {};
  for (ByPart* table : {&p.PartBendingStrength, &p.PartTensionStrength, &p.PartCompressionStrength,
                        &p.PartShearStrength, &p.PartRollingShearStrength, &p.SlipModulus, &p.CurrentPartHeight,
                        &p.CurrentPartArea, &p.CurrentPartModulus, &p.CurrentPartCentroid, &p.CurrentPartInertia,
                        &p.CurrentPartGamma, &p.CurrentPartDistance, &p.CurrentEdgeStressTop,
                        &p.CurrentEdgeStressBottom, &p.CurrentCentroidStress, &p.CurrentPartStaticMoment,
                        &p.CurrentPartShearStress, &p.PartBottomHeight, &p.PartZeroLineHeight}) {
    *table = {};
  }
  for (ByCrossLayer* table : {&p.RollingShearStrength, &p.CurrentCrossLayerThickness, &p.CurrentCrossLayerShare,
                              &p.CurrentCrossLayerMinContact, &p.CurrentCrossLayerRollingShearModulus}) {
    *table = {};
  }
  for (ByLayer* table : {&p.LayerArea, &p.LayerCentroidHeight, &p.LayerTopHeight, &p.LayerStaticMoment,
                         &p.CurrentJointStaticMoment, &p.CurrentJointShearStress}) {
    *table = {};
  }
  p.PartValueCopy = {};
  p.CrossLayerValueCopy = {};
  p.NeutralAxisHeight = 0;
  p.LowerPartResultant = 0;
}

// Height, area, material and cross-layer values of every part, then the
// centroid and the own second moment of each, measured from its bottom edge:
// h = Σ d_i, A = Σ A_i, z_s = Σ z_i·A_i / A, I = Σ (b_i·d_i³/12 + (z_i − z_s)²·A_i),
// mm, mm², mm⁴.
void ComputePartGeometry() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  for (int part = 1; part <= p.PartCount; ++part) {
    const LayerRange layers = PartLayers(part);
    double height = 0;
    double area = 0;
    for (int i = layers.first; i <= layers.last; ++i) {
      height += m.Thickness[i];
      area += p.LayerArea[i];
    }
    p.CurrentPartHeight[part] = float(height);
    p.CurrentPartArea[part] = float(area);
    const int row = LoadPartMaterial(part, layers);
    if (part < p.PartCount) LoadCrossLayerValues(part, row);
  }
  for (int part = 1; part <= p.PartCount; ++part) {
    const LayerRange layers = PartLayers(part);
    double z[10] = {};  // layer centroids above the part's bottom edge
    double moment = 0;
    for (int i = layers.first; i <= layers.last; ++i) {
      z[i] = i == layers.first ? m.Thickness[i] / 2.0 : z[i - 1] + m.Thickness[i - 1] / 2.0 + m.Thickness[i] / 2.0;
      moment += z[i] * p.LayerArea[i];
    }
    // A part without area has no centroid: 0, like its inertia and gamma.
    const double centroid = QuotientOrZero(moment, p.CurrentPartArea[part]);
    double inertia = 0;
    for (int i = layers.first; i <= layers.last; ++i) {
      const double d = m.Thickness[i];
      const double offset = z[i] - centroid;
      inertia += m.NetWidth[i] * d * d * d / 12.0 + offset * offset * p.LayerArea[i];
    }
    p.CurrentPartCentroid[part] = float(centroid);
    p.CurrentPartInertia[part] = float(inertia);
  }
}

void StorePartStrengths(int part) {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  StoreAtColumn(p.PartBendingStrengthByColumn, part, p.PartBendingStrength[part]);
  StoreAtColumn(p.PartTensionStrengthByColumn, part, p.PartTensionStrength[part]);
  StoreAtColumn(p.PartCompressionStrengthByColumn, part, p.PartCompressionStrength[part]);
  StoreAtColumn(p.PartShearStrengthByColumn, part, p.PartShearStrength[part]);
}

void SavePassValues() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  for (int part = 1; part <= p.PartCount; ++part) {
    p.PartValueCopy[part] = {p.CurrentPartHeight[part],        p.CurrentPartArea[part],
                             p.CurrentPartModulus[part],       p.CurrentPartInertia[part],
                             p.PartBendingStrength[part],      p.PartTensionStrength[part],
                             p.PartCompressionStrength[part],  p.PartShearStrength[part],
                             p.PartRollingShearStrength[part], p.CurrentPartCentroid[part]};
  }
  for (int c = 1; c <= p.CrossLayerCount; ++c) {
    p.CrossLayerValueCopy[c] = {p.CurrentCrossLayerMinContact[c], p.CurrentCrossLayerRollingShearModulus[c],
                                p.RollingShearStrength[c], p.CurrentCrossLayerShare[c],
                                p.CurrentCrossLayerThickness[c]};
  }
}

// Slip modulus K and gamma of the outer parts from the current cross-layer
// values and effective length; part 2 is the reference part with gamma 1:
// K = G_R·b_min·share / d_QL, N/mm²; γ = 1/(1 + π²·E·A/(K·l²)), l in mm.
void ComputeConnections() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const double length = 1000.0 * CrossSectionModel.EffectiveLength;  // mm
  for (int part = 1; part <= p.PartCount; ++part) {
    if (part == 2) {
      p.CurrentPartGamma[2] = p.CurrentPartArea[2] == 0 ? 0.0f : 1.0f;
      continue;
    }
    const int c = part == 1 ? 1 : 2;
    // A cross layer without thickness gives no connection (the editor
    // refuses it).
    p.SlipModulus[part] = SlipModulusOf(p.CurrentCrossLayerRollingShearModulus[c], p.CurrentCrossLayerMinContact[c],
                                        p.CurrentCrossLayerShare[c], p.CurrentCrossLayerThickness[c]);
    const double spring = double(p.SlipModulus[part]) * length * length;
    // No length or no connection: the part acts alone (gamma 0), as the
    // limit of the formula says; a part without area has no gamma either.
    const double ea = double(p.CurrentPartModulus[part]) * p.CurrentPartArea[part];
    p.CurrentPartGamma[part] = p.CurrentPartArea[part] == 0 || spring == 0
                                   ? 0.0f
                                   : float(1.0 / (1.0 + section_arithmetic::kPi * section_arithmetic::kPi * ea / spring));
    StoreAtColumn(p.PartRollingShearModulus, c, p.CurrentCrossLayerRollingShearModulus[c]);
    StoreAtColumn(p.PartMinContactJoint, c, p.CurrentCrossLayerMinContact[c]);
    StoreAtColumn(p.PartCrossLayerShare, c, p.CurrentCrossLayerShare[c]);
    StoreAtColumn(p.PartCrossLayerThickness, c, p.CurrentCrossLayerThickness[c]);
    StoreAtColumn(p.RollingShearStrengthByColumn, c, p.RollingShearStrength[c]);
  }
}

// a_2, the neutral axis below the centroid of part 2, with small negative
// values taken as 0: a_2 = (γ1E1A1·(h1 + d_QL1 + z2 − z1) − γ3E3A3·(h2 + d_QL2 + z3 − z2)) / Σ γEA, mm.
void ComputeNeutralAxisOffset() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const ByPart& h = p.CurrentPartHeight;
  const ByPart& zs = p.CurrentPartCentroid;
  const ByCrossLayer& dQL = p.CurrentCrossLayerThickness;
  double weighted[4] = {};
  for (int part = 1; part <= 3; ++part) {
    weighted[part] = double(p.CurrentPartGamma[part]) * p.CurrentPartModulus[part] * p.CurrentPartArea[part];
  }
  const double lower = weighted[1] * (double(h[1]) + dQL[1] + zs[2] - zs[1]);
  const double upper = weighted[3] * (double(h[2]) + dQL[2] + zs[3] - zs[2]);
  float a2 = float(QuotientOrZero(lower - upper, weighted[1] + weighted[2] + weighted[3]));
  if (a2 > kNeutralAxisTolerance && a2 < 0) a2 = 0.0f;
  p.CurrentPartDistance[2] = a2;
}

// The neutral axis must lie in part 2: not above its centroid, and not
// below it by more than half its height plus the first cross layer.
bool NeutralAxisOutsidePart2() {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const double a2 = p.CurrentPartDistance[2];
  return a2 < 0 || a2 > double(p.CurrentPartHeight[2]) / 2.0 + CrossSectionModel.Thickness[p.CrossLayerPosition[1]];
}

// a_1 = h1 + d_QL1 + z2 − z1 − a_2, a_3 = h2 + d_QL2 + z3 − z2 + a_2 (mm);
// EIef = Σ (E·I + γ·E·A·a²), N·mm².
void ComputeSeveralParts() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  ComputePartGeometry();
  ComputeConnections();
  ComputeNeutralAxisOffset();
  SavePassValues();

  if (NeutralAxisOutsidePart2() && CrossSectionModel.Flipped == 0) FlipCrossSection();
  if (NeutralAxisOutsidePart2() && CrossSectionModel.Flipped == 1) ++GammaMethodStatus.PassesWithoutZeroLineInPart2;

  const ByPart& h = p.CurrentPartHeight;
  const ByPart& zs = p.CurrentPartCentroid;
  const ByCrossLayer& dQL = p.CurrentCrossLayerThickness;
  const double a2 = p.CurrentPartDistance[2];
  const double a1 = double(h[1]) + dQL[1] + zs[2] - zs[1] - a2;
  const double a3 = p.PartCount == 3 ? double(h[2]) + dQL[2] + zs[3] - zs[2] + a2 : 0.0;
  p.CurrentPartDistance[1] = float(a1);
  p.CurrentPartDistance[3] = float(a3);
  StoreAtColumn(p.PartNeutralAxisOffset, 1, -p.CurrentPartDistance[1]);
  StoreAtColumn(p.PartNeutralAxisOffset, 2, p.CurrentPartDistance[2]);
  StoreAtColumn(p.PartNeutralAxisOffset, 3, p.CurrentPartDistance[3]);
  for (int part = 1; part <= 3; ++part) StoreAtColumn(p.PartGamma, part, p.CurrentPartGamma[part]);

  double stiffness = 0;
  for (int part = 1; part <= p.PartCount; ++part) {
    const double e = p.CurrentPartModulus[part];
    const double a = p.CurrentPartDistance[part];
    stiffness += e * p.CurrentPartInertia[part] + double(p.CurrentPartGamma[part]) * e * p.CurrentPartArea[part] * a * a;
    StoreAtColumn(p.PartHeight, part, p.CurrentPartHeight[part]);
    StoreAtColumn(p.PartArea, part, p.CurrentPartArea[part]);
    StoreAtColumn(p.PartModulus, part, p.CurrentPartModulus[part]);
    StoreAtColumn(p.PartCentroid, part, p.CurrentPartCentroid[part]);
    StoreAtColumn(p.PartInertia, part, p.CurrentPartInertia[part]);
    StorePartStrengths(part);
  }
  p.EffectiveStiffness = float(stiffness);
  StoreAtColumn(p.EffectiveStiffnessByColumn, p.EffectiveStiffness);
}

// One part, no connection: z = Σ z_i·A_i / A (mm), EI = E·Σ (b_i·d_i³/12 + (z_i − z)²·A_i), N·mm².
void ComputeSinglePart() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int f = m.FirstBearingLayer;
  const int n = section_arithmetic::AnalysedLayerCount();
  double height = 0;
  double area = 0;
  for (int i = f; i <= n; ++i) {
    height += m.Thickness[i];
    area += p.LayerArea[i];
  }
  LoadPartMaterial(1, {f, n});
  const double e = p.CurrentPartModulus[1];
  p.CurrentPartHeight[1] = float(height);
  p.CurrentPartArea[1] = float(area);
  StoreAtColumn(p.WholeHeightByColumn, p.CurrentPartHeight[1]);
  StoreAtColumn(p.WholeAreaByColumn, p.CurrentPartArea[1]);
  StoreAtColumn(p.WholeModulus, 1, p.CurrentPartModulus[1]);
  StorePartStrengths(1);

  double z = 0;
  double moment = 0;
  for (int i = f; i <= n; ++i) {
    z = i == f ? m.Thickness[i] / 2.0 : z + m.Thickness[i - 1] / 2.0 + m.Thickness[i] / 2.0;
    p.LayerCentroidHeight[i] = float(z);
    moment += z * p.LayerArea[i];
  }
  const float centroid = float(QuotientOrZero(moment, p.CurrentPartArea[1]));
  p.CurrentPartCentroid[1] = centroid;
  p.CurrentPartGamma[1] = 1.0f;
  p.CurrentPartDistance[1] = centroid;
  StoreAtColumn(p.WholeNeutralAxisByColumn, centroid);

  double inertia = 0;
  for (int i = f; i <= n; ++i) {
    const double d = m.Thickness[i];
    const double offset = double(p.LayerCentroidHeight[i]) - centroid;
    inertia += m.NetWidth[i] * d * d * d / 12.0 + offset * offset * p.LayerArea[i];
  }
  p.CurrentPartInertia[1] = float(inertia);
  StoreAtColumn(p.WholeInertiaByColumn, p.CurrentPartInertia[1]);
  p.EffectiveStiffness = float(e * p.CurrentPartInertia[1]);
  StoreAtColumn(p.EffectiveStiffnessByColumn, p.EffectiveStiffness);
}

// Weight of the whole build-up, layers 1 and 2 of an acoustic section
// included; a cross layer counts with its share of timber:
// g = Σ d·b·5.09684e-4 (× share) + blocks + extra dead load, kg/m.
void ComputeSelfWeight() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int n = section_arithmetic::AnalysedLayerCount();
  double layers = 0;
  for (int i = 1; i <= n; ++i) {
    const int at = m.Flipped == 1 ? n + 1 - i : i;  // the turned arrays hold layer i at n + 1 - i
    double weight = double(m.Thickness[at]) * m.NetWidth[at] * kLayerWeightFactor;
    if (p.CrossLayerFlag[i] != 0) weight *= m.CrossLayerShare[i] / 100.0;
    layers += weight;
  }
  const TopBlockInput& top = p.TopBlock;
  p.TopBlockWeight =
      top.Check == 1 ? float(double(top.Thickness) * top.Width * top.Share / 100.0 * kBlockWeightFactor) : 0.0f;
  const BottomBlockInput& bottom = p.BottomBlock;
  if (bottom.Check == 1) {
    p.BottomBlockWidthFactor = bottom.Slots == 1 ? float(kSlotWidthFactor) : 1.0f;
    p.BottomBlockWeight =
        float(double(p.BottomBlockWidthFactor) * bottom.LowerThickness * bottom.Width * kBlockWeightFactor +
              double(bottom.UpperThickness) * bottom.Width * bottom.Share / 100.0 * kBlockWeightFactor);
  } else {
    p.BottomBlockWeight = 0.0f;
  }
  p.SelfWeight = float(layers + m.ExtraDeadLoad + p.TopBlockWeight + p.BottomBlockWeight);
}

}  // namespace

void ClearGammaMethodStatus() { GammaMethodStatus = {}; }

void RunGammaMethod() {
  CrossSectionModelRecord& m = CrossSectionModel;
  m.FirstBearingLayer = 1;
  m.BottomSkipLayers = 0;
  m.BottomSkipOffset = 0;
  if (CrossSectionProperties.Layer1Material == kAcousticBoardItem) m.AcousticBottomLayer = 1;
  ComputeGammaMethodPass();
}

void ComputeGammaMethodPass() {
  CrossSectionModelRecord& m = CrossSectionModel;
  ClearPassWorkFields();
  ApplyAcousticWidthReduction();
  GroupSubCrossSections();
  if (CrossSectionProperties.PartCount > 1) {
    ComputeSeveralParts();
    ComputePartStresses();
  } else {
    ComputeSinglePart();
    ComputeWholeSectionStresses();
  }
  // Written in both cases: the second pass of an acoustic section may be of
  // the other case than the first, and the report reads its numbering here.
  section_arithmetic::StoreAtColumn(CrossSectionProperties.FlippedByColumn, m.Flipped);
  if (m.BottomSkipLayers == 0) ComputeSelfWeight();
  if (m.AcousticBottomLayer == 1) {
    TurnSectionBack();
    PrepareSecondGammaPass();
  }
}

void PrepareSecondGammaPass() {
  KeepFirstPass();
  CrossSectionModelRecord& m = CrossSectionModel;
  m.FirstBearingLayer = 3;
  m.BottomSkipLayers = 2;
  m.BottomSkipOffset = 1;
  m.AcousticBottomLayer = 2;
  ComputeGammaMethodPass();
}

void TurnSectionBack(void (*flip)()) {
  if (CrossSectionModel.Flipped != 1) return;
  flip();
  CrossSectionModel.Flipped = 0;
}

void FlipCrossSection() {
  CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  m.Flipped = 1;
  const bool secondPass = m.AcousticBottomLayer == 2;
  m.BottomSkipLayers = secondPass ? 2 : 0;
  m.BottomSkipOffset = secondPass ? 1 : 0;

  const int n = section_arithmetic::AnalysedLayerCount();
  const int s = m.BottomSkipLayers;
  const int mirror = n + s + 1;  // layer i takes the place mirror - i
  if (p.PartCount == 3) {
    const int lower = p.CrossLayerPosition[1];
    p.CrossLayerPosition[1] = std::uint8_t(mirror - p.CrossLayerPosition[2]);
    p.CrossLayerPosition[2] = std::uint8_t(mirror - lower);
  } else if (p.PartCount == 2) {
    p.CrossLayerPosition[1] = std::uint8_t(mirror - p.CrossLayerPosition[1]);
  }

  const ByLayer areas = p.LayerArea;
  const auto thicknesses = m.Thickness;
  const auto netWidths = m.NetWidth;
  const auto contactJoints = m.ContactJointWidth;
  for (int i = s + 1; i <= n; ++i) {
    p.LayerArea[i] = areas[mirror - i];
    m.Thickness[i] = thicknesses[mirror - i];
    m.NetWidth[i] = netWidths[mirror - i];
    // The joint below a layer becomes the joint above it; the joint below
    // the lowest bearing layer stays.
    if (i > s + 1) m.ContactJointWidth[i] = contactJoints[mirror + 1 - i];
  }

  const int parts = p.PartCount;
  const auto layerCounts = p.PartLayerCount;
  for (int part = 1; part <= parts; ++part) {
    p.PartLayerCount[part] = layerCounts[parts + 1 - part];
    const PartValues& saved = p.PartValueCopy[parts + 1 - part];
    p.CurrentPartHeight[part] = saved.Height;
    p.CurrentPartArea[part] = saved.Area;
    p.CurrentPartModulus[part] = saved.Modulus;
    p.CurrentPartInertia[part] = saved.Inertia;
    p.PartBendingStrength[part] = saved.BendingStrength;
    p.PartTensionStrength[part] = saved.TensionStrength;
    p.PartCompressionStrength[part] = saved.CompressionStrength;
    p.PartShearStrength[part] = saved.ShearStrength;
    p.PartRollingShearStrength[part] = saved.RollingShearStrength;
    p.CurrentPartCentroid[part] = float(double(saved.Height) - saved.Centroid);
  }
  const int crossLayers = p.CrossLayerCount;
  for (int c = 1; c <= crossLayers; ++c) {
    const CrossLayerValues& saved = p.CrossLayerValueCopy[crossLayers + 1 - c];
    p.CurrentCrossLayerMinContact[c] = saved.MinContact;
    p.CurrentCrossLayerRollingShearModulus[c] = saved.RollingShearModulus;
    p.RollingShearStrength[c] = saved.RollingShearStrength;
    p.CurrentCrossLayerShare[c] = saved.Share;
    p.CurrentCrossLayerThickness[c] = saved.Thickness;
  }

  ComputeConnections();
  ComputeNeutralAxisOffset();
}

float SlipModulusOf(float rollingShearModulus, float minContact, float share, float thickness) {
  return float(QuotientOrZero(double(rollingShearModulus) * minContact * share, thickness));
}

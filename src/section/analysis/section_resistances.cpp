#include "section/analysis/section_resistances.h"

#include <cmath>

#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_arithmetic.h"
#include "section/model/cross_section_model.h"

namespace {

using section_arithmetic::QuotientOrZero;

// Resistance when nothing is stressed.
constexpr double kUnboundedResistance = 1e10;
// Factor of a stress that meets no strength at all, a finite mark in the
// factor tables: nothing resists that stress, so the resistance it limits is
// 0.
constexpr double kNoStrengthFactor = 1e10;

// The strength a check uses: the characteristic value with the strength
// factors and the material divisor: f = f_k·k_A·k_B / divisor, N/mm².
double DesignStrength(double strength) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  return QuotientOrZero(strength * m.StrengthFactorA * m.StrengthFactorB, m.MaterialDivisor);
}

// η = |σ| / f, dimensionless; a stress without strength fails outright.
double Factor(double stress, double strength) {
  if (stress == 0) return 0.0;
  return strength > 0 ? std::fabs(stress) / strength : kNoStrengthFactor;
}

bool Turned() { return CrossSectionModel.Flipped == 1; }

// Part q of the section as analysed that is part p of the section as entered.
int AnalysedPart(int part) { return Turned() ? CrossSectionProperties.PartCount + 1 - part : part; }

// Stresses of part p of the section as entered under the positive reference
// moment: those of the turned-over analysis change sign and swap edges.
struct PartStresses {
  double top = 0;
  double bottom = 0;
  double centroid = 0;
};
PartStresses StressesAsEntered(int part) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int q = AnalysedPart(part);
  if (Turned()) return {-p.CurrentEdgeStressBottom[q], -p.CurrentEdgeStressTop[q], -p.CurrentCentroidStress[q]};
  return {p.CurrentEdgeStressTop[q], p.CurrentEdgeStressBottom[q], p.CurrentCentroidStress[q]};
}

// Finger-joint factors of the lowest bearing lamella and the top lamella of
// the section as entered.
double BottomFingerJointFactor() {
  const int layer = Turned() ? section_arithmetic::AnalysedLayerCount() : CrossSectionModel.BottomSkipLayers + 1;
  return FingerJointFactor(CrossSectionModel.Thickness[layer]);
}
double TopFingerJointFactor() {
  const int layer = Turned() ? CrossSectionModel.BottomSkipLayers + 1 : section_arithmetic::AnalysedLayerCount();
  return FingerJointFactor(CrossSectionModel.Thickness[layer]);
}

// Utilisations of every part under the reference loads: η = σ/f_d for the
// edges (f_m, reduced by the finger joint at the bottom of part 1), the
// centroid (f_t,0 or f_c,0) and η = τ/f_v for shear.
void ComputePartFactors() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  for (int part = 1; part <= p.PartCount; ++part) {
    const int q = AnalysedPart(part);
    const PartStresses stress = StressesAsEntered(part);
    const double bending = DesignStrength(p.PartBendingStrength[q]);
    if (p.CurrentPartStaticMoment[q] > 0) {
      p.PartShearStressFactor[part] =
          float(Factor(p.CurrentPartShearStress[q], DesignStrength(p.PartShearStrength[q])));
    }
    // The positive moment stretches the bottom edge of part 1, where the
    // bottom finger joint weakens the lamella.
    const bool fingerJointed = part == 1 && p.FingerJointBottomActive == 1;
    p.PartBottomStressFactor[part] =
        float(Factor(stress.bottom, fingerJointed ? BottomFingerJointFactor() * bending : bending));
    p.PartTopStressFactor[part] = float(Factor(stress.top, bending));
    p.PartNormalStressFactor[part] =
        float(Factor(stress.centroid, DesignStrength(stress.centroid > 0 ? p.PartTensionStrength[q]
                                                                          : p.PartCompressionStrength[q])));
  }
}

// η = τ/f_d at every joint. Joints next to a cross layer are checked for
// rolling shear over the cross layer's share of timber (τ·100/share); the others for shear, block joints with
// 80 % of the shear strength. The joints are grouped by the part they
// belong to: region r runs up to the cross layer above part r, counted in
// layer numbers of the bearing section.
void ComputeJointFactors() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int n = section_arithmetic::AnalysedLayerCount();
  const int f = m.FirstBearingLayer;
  const int s = m.BottomSkipLayers;
  if (f > n - 1) return;
  for (int j = 1; j <= n - 1; ++j) p.JointIsBlockJoint[j] = p.BlockJointFlag[j] == 1 ? 2 : 1;

  const int parts = p.PartCount;
  const int bound1 = s + p.PartLayerCount[AnalysedPart(1)] + 1;
  const int bound2 = parts >= 2 ? bound1 + p.PartLayerCount[AnalysedPart(2)] + 1 : bound1;
  for (int j = f; j <= n - 1; ++j) {
    const int region = j <= bound1 ? 1 : j <= bound2 ? 2 : 3;
    const double tau = Turned() ? p.CurrentJointShearStress[n - j + s] : p.CurrentJointShearStress[j];
    const int crossLayer = region == 3 ? 0 : m.IsCrossLayer[j] == 1 ? j : m.IsCrossLayer[j + 1] == 1 ? j + 1 : 0;
    if (crossLayer != 0) {
      const int share = m.CrossLayerShare[crossLayer];
      const int c = Turned() ? parts - region : region;
      const double rollingShear = c >= 1 && c <= 2 ? DesignStrength(p.RollingShearStrength[c]) : 0.0;
      // A cross layer without timber carries no shear across (its gamma is 0).
      p.JointShearStressFactor[j] = share > 0 ? float(Factor(100.0 / share * tau, rollingShear)) : 0.0f;
      section_arithmetic::StoreAtColumn(p.JointCrossLayerShare, crossLayer, share);
    } else {
      const double shear = p.PartShearStrength[AnalysedPart(region)];
      p.JointShearStressFactor[j] = float(Factor(tau, DesignStrength(p.JointIsBlockJoint[j] == 2 ? 0.8 * shear : shear)));
    }
  }
}

double Largest(double current, double candidate) { return candidate > current ? candidate : current; }

// R_k = |reference load| / max η, kNm or kN like the load; 0 when a stress
// meets no strength.
double Resistance(double load, double largestFactor) {
  if (largestFactor == 0) return kUnboundedResistance;
  if (largestFactor >= kNoStrengthFactor) return 0.0;
  return std::fabs(load) / largestFactor;
}

}  // namespace

double FingerJointFactor(double d) { return d > 6.0 ? 1.0 - 6.0 / d : 0.0; }

void ComputeStressFactors() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  p.PartTopStressFactor = {};
  p.PartBottomStressFactor = {};
  p.PartNormalStressFactor = {};
  p.PartShearStressFactor = {};
  p.JointShearStressFactor = {};
  p.JointIsBlockJoint = {};
  ComputePartFactors();
  ComputeJointFactors();
}

void ComputeSectionResistances() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int parts = p.PartCount;
  const double moment = m.UnitMoment;

  double sagging = 0;
  double hogging = 0;
  for (int part = 1; part <= parts; ++part) {
    sagging = Largest(sagging, p.PartBottomStressFactor[part]);
    sagging = Largest(sagging, p.PartTopStressFactor[part]);
    // Under a negative moment the bottom edge is compressed (no finger-joint
    // reduction) and the top edge of the top part is stretched (with it).
    const PartStresses stress = StressesAsEntered(part);
    const double bending = DesignStrength(p.PartBendingStrength[AnalysedPart(part)]);
    const double bottom = part == 1 && p.FingerJointBottomActive == 1 ? Factor(stress.bottom, bending)
                                                                       : double(p.PartBottomStressFactor[part]);
    const double top = part == parts && p.FingerJointTopActive == 1
                           ? Factor(stress.top, TopFingerJointFactor() * bending)
                           : double(p.PartTopStressFactor[part]);
    hogging = Largest(hogging, bottom);
    hogging = Largest(hogging, top);
  }

  // Centroid stresses change sign under a negative moment: tension becomes
  // compression and the other way round.
  double centroidSagging = 0;
  double centroidHogging = 0;
  for (int part = 1; part <= parts; ++part) {
    centroidSagging = Largest(centroidSagging, p.PartNormalStressFactor[part]);
    const double stress = StressesAsEntered(part).centroid;
    const int q = AnalysedPart(part);
    const double strength = stress > 0 ? p.PartCompressionStrength[q] : p.PartTensionStrength[q];
    centroidHogging = Largest(centroidHogging, Factor(stress, DesignStrength(strength)));
  }

  const double edgePos = Resistance(moment, sagging);
  const double centroidPos = Resistance(moment, centroidSagging);
  const double edgeNeg = Resistance(moment, hogging);
  const double centroidNeg = Resistance(moment, centroidHogging);
  p.PositiveMomentResistance = float(edgePos < centroidPos ? edgePos : centroidPos);
  p.NegativeMomentResistance = float(-(edgeNeg < centroidNeg ? edgeNeg : centroidNeg));

  double shear = 0;
  for (int part = 1; part <= parts; ++part) shear = Largest(shear, p.PartShearStressFactor[part]);
  for (int j = m.FirstBearingLayer; j <= section_arithmetic::AnalysedLayerCount() - 1; ++j) {
    shear = Largest(shear, p.JointShearStressFactor[j]);
  }
  p.ShearResistance = float(Resistance(m.UnitShear, shear));
}

#include "section/analysis/sub_cross_sections.h"

#include <algorithm>
#include <string>

#include "platform/text.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_arithmetic.h"
#include "section/model/cross_section_model.h"
#include "section/model/material_table.h"

namespace {

constexpr double kAcousticWidthFactor = 0.747;

constexpr int kRowC24 = 1;
constexpr int kRowC30 = 2;
constexpr int kRowGL24h = 3;

double MaterialValue(int row, int column) { return MaterialTable.Value[row][column]; }
const std::string& MaterialName(int row) { return MaterialTable.Text[row][kGradeName]; }

// "BSSH 640" and "BSSH 640/C30" anywhere below the top layer give every part
// the shear strength of solid timber.
bool SolidTimberShearRule() {
  const int n = section_arithmetic::AnalysedLayerCount();
  for (int i = 1; i <= n - 1; ++i) {
    const std::string& text = CrossSectionProperties.LayerMaterialText[i];
    if (text == "BSSH 640" || text == "BSSH 640/C30") return true;
  }
  return false;
}

double Modulus(int row, int column) {
  return section_arithmetic::QuotientOrZero(MaterialValue(row, column), CrossSectionModel.MaterialDivisor);
}

}  // namespace

void PrepareSubCrossSections(const SectionFormInput& form) {
  ResetCrossSectionProperties();
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int n = section_arithmetic::AnalysedLayerCount();
  for (int i = 1; i <= n; ++i) {
    p.LayerKindCode[i] = form.LayerKindCode[i];
    p.LayerMaterialText[i] = form.LayerMaterialText[i];
  }
  p.FingerJointBottomActive = form.FingerJointBottomActive;
  p.FingerJointTopActive = form.FingerJointTopActive;
  p.Layer1Material = form.Layer1Material;
  for (int k = 0; k <= n - 1; ++k) p.BlockJointFlag[k] = form.BlockJointFlag[k];
  for (int i = 1; i <= n; ++i) p.CrossLayerFlag[i] = form.CrossLayerFlag[i];
  p.TopBlock = form.TopBlock;
  p.BottomBlock = form.BottomBlock;
  CrossSectionModel.FillKind = form.FillKind;
  CrossSectionModel.FillArea = form.FillArea;
}

// b_1 = 0.747·b_1 and the contact joint above it alike, mm.
void ApplyAcousticWidthReduction() {
  CrossSectionModelRecord& m = CrossSectionModel;
  if (CrossSectionProperties.Layer1Material != kAcousticBoardItem || m.AcousticScaled != 0) return;
  m.NetWidth[1] = float(double(m.NetWidth[1]) * kAcousticWidthFactor);
  m.ContactJointWidth[2] = platform::NearestInt(double(m.ContactJointWidth[2]) * kAcousticWidthFactor);
  m.AcousticScaled = 1;
}

void GroupSubCrossSections() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int n = section_arithmetic::AnalysedLayerCount();
  const int f = m.FirstBearingLayer;
  const int s = m.BottomSkipLayers;

  // At most two cross layers, never two side by side: the editor refuses
  // such sections, and a third or an adjacent cross layer is analysed as
  // a longitudinal layer rather than breaking the grouping.
  p.CrossLayerCount = 0;
  p.CrossLayerPosition = {};
  for (int i = f; i <= n; ++i) {
    if (m.IsCrossLayer[i] != 1 || p.CrossLayerCount == 2) continue;
    if (p.CrossLayerCount == 1 && p.CrossLayerPosition[1] == i - 1) continue;
    ++p.CrossLayerCount;
    p.CrossLayerPosition[p.CrossLayerCount] = std::uint8_t(i);
  }
  p.PartCount = std::uint8_t(p.CrossLayerCount + 1);

  // Inner cross layers carry nothing in the span direction; one at the edge
  // of the bearing layers keeps its area.
  for (int i = f; i <= n; ++i) p.LayerArea[i] = float(double(m.Thickness[i]) * m.NetWidth[i]);
  for (int i = f + 1; i <= n - 1; ++i) {
    if (i == p.CrossLayerPosition[1] || i == p.CrossLayerPosition[2]) p.LayerArea[i] = 0.0f;
  }

  const int k1 = p.CrossLayerPosition[1];
  const int k2 = p.CrossLayerPosition[2];
  p.PartLayerCount = {};
  if (p.CrossLayerCount == 0) {
    p.PartLayerCount[1] = std::uint8_t(n);
  } else if (p.CrossLayerCount == 1) {
    p.PartLayerCount[1] = std::uint8_t(k1 - s - 1);
    p.PartLayerCount[2] = std::uint8_t(n - p.PartLayerCount[1] - 1 - s);
  } else {
    p.PartLayerCount[1] = std::uint8_t(k1 - s - 1);
    p.PartLayerCount[2] = std::uint8_t(k2 - k1 - 1);
    p.PartLayerCount[3] = std::uint8_t(n - p.PartLayerCount[1] - p.PartLayerCount[2] - 2 - s);
  }
}

LayerRange PartLayers(int part) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int f = CrossSectionModel.FirstBearingLayer;
  const int s = CrossSectionModel.BottomSkipLayers;
  int offset = 0;
  for (int q = 1; q < part; ++q) offset += p.PartLayerCount[q] + 1;
  return {f + offset, std::min(s + offset + p.PartLayerCount[part], section_arithmetic::AnalysedLayerCount())};
}

// E_0,mean, f_m, f_t,0, f_c,0, f_v and f_r of the part's governing grade,
// N/mm²: any glulam layer makes the part glulam; else any C24 layer makes it
// C24; else it is C30 (the acoustic board has the values of C30).
int LoadPartMaterial(int part, LayerRange layers) {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  int score = 0;
  for (int i = layers.first; i <= layers.last; ++i) {
    switch (p.LayerKindCode[i]) {
      case 0: score += 10; break;
      case 1:
      case 3: score += 1; break;
      case 2: score += 100; break;
      default: break;
    }
  }
  const int row = score >= 100 ? kRowGL24h : score >= 10 ? kRowC24 : kRowC30;
  p.CurrentPartModulus[part] = float(Modulus(row, kModulusE0Mean));
  p.PartBendingStrength[part] = float(MaterialValue(row, kBendingStrength));
  p.PartTensionStrength[part] = float(MaterialValue(row, kTensionStrength0));
  p.PartCompressionStrength[part] = float(MaterialValue(row, kCompressionStrength0));
  p.PartShearStrength[part] = SolidTimberShearRule() ? 2.0f : float(MaterialValue(row, kShearStrength));
  p.PartRollingShearStrength[part] = float(MaterialValue(row, kRollingShearStrength));
  return row;
}

void LoadCrossLayerValues(int crossLayer, int rowBelow) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int k = p.CrossLayerPosition[crossLayer];
  // The cross layer's own grade by name; a glulam item, which has no row of
  // its own, by its item number.
  int row = std::clamp(int(p.LayerKindCode[k]) + 1, kRowC24, kRowGL24h);
  for (int r = kRowC24; r <= kRowGL24h; ++r) {
    if (MaterialName(r) == p.LayerMaterialText[k]) {
      row = r;
      break;
    }
  }
  p.RollingShearStrength[crossLayer] = float(MaterialValue(row, kRollingShearStrength));
  p.CurrentCrossLayerRollingShearModulus[crossLayer] = float(Modulus(rowBelow, kRollingShearModulus));
  p.CurrentCrossLayerShare[crossLayer] = float(m.CrossLayerShare[k] / 100.0);
  p.CurrentCrossLayerThickness[crossLayer] = m.Thickness[k];
  // The narrower of the contact joints below and above the cross layer.
  p.CurrentCrossLayerMinContact[crossLayer] =
      float(m.ContactJointWidth[k + 1] < m.ContactJointWidth[k] ? m.ContactJointWidth[k + 1] : m.ContactJointWidth[k]);
}

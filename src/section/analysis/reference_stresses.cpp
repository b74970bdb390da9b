#include "section/analysis/reference_stresses.h"

#include "platform/text.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_arithmetic.h"
#include "section/analysis/sub_cross_sections.h"
#include "section/model/cross_section_model.h"

namespace {

using section_arithmetic::QuotientOrZero;
using section_arithmetic::StoreAtColumn;

double ReferenceMoment() { return double(CrossSectionModel.UnitMoment) * 1e6; }  // N·mm
double ReferenceShear() { return double(CrossSectionModel.UnitShear) * 1000.0; }  // N

// Centroid and top heights of the bearing layers, from the bottom of the
// first bearing layer: z_i = z_(i−1) + d_(i−1)/2 + d_i/2, top_i = Σ d_k, mm.
void ComputeLayerHeights() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int f = m.FirstBearingLayer;
  const int n = section_arithmetic::AnalysedLayerCount();
  double z = 0;
  double top = 0;
  for (int i = f; i <= n; ++i) {
    z = i == f ? m.Thickness[i] / 2.0 : z + m.Thickness[i - 1] / 2.0 + m.Thickness[i] / 2.0;
    top += m.Thickness[i];
    p.LayerCentroidHeight[i] = float(z);
    p.LayerTopHeight[i] = float(top);
  }
}

// Joint shear stresses from the E-weighted joint static moments:
// τ_j = V·S_j/(EI_ef·b_j), N/mm² with V in N, S in N·mm, EI in N·mm², b in mm.
void ComputeJointShearStresses() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int n = section_arithmetic::AnalysedLayerCount();
  for (int j = m.FirstBearingLayer; j <= n - 1; ++j) {
    const double tau = QuotientOrZero(ReferenceShear() * p.CurrentJointStaticMoment[j],
                                      double(p.EffectiveStiffness) * m.ContactJointWidth[j + 1]);
    p.CurrentJointShearStress[j] = float(tau);
    StoreAtColumn(p.JointShearStress, j, tau);
  }
}

// Net width, in whole mm, of the first bearing layer whose top lies above
// the height (or at it, when a boundary belongs to the layer below); a
// zero line at the very top belongs to the top layer.
int WidthAtHeight(double height, bool boundaryBelongsBelow) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int n = section_arithmetic::AnalysedLayerCount();
  for (int i = m.FirstBearingLayer; i <= n; ++i) {
    const double top = p.LayerTopHeight[i];
    if (boundaryBelongsBelow ? height <= top : height < top) return platform::NearestInt(m.NetWidth[i]);
  }
  return n >= 1 ? platform::NearestInt(m.NetWidth[n]) : 0;
}

// Shear stress at the zero line of a part: τ = V·S/(EI_ef·b), N/mm².
void StorePartShear(int part, double staticMoment, int width) {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  p.CurrentPartStaticMoment[part] = float(staticMoment);
  StoreAtColumn(p.PartStaticMoment, part, p.CurrentPartStaticMoment[part]);
  p.NeutralAxisWidth = width;
  StoreAtColumn(p.PartNeutralAxisWidth, part, width);
  const double tau =
      QuotientOrZero(ReferenceShear() * p.CurrentPartStaticMoment[part], double(p.EffectiveStiffness) * width);
  p.CurrentPartShearStress[part] = float(tau);
  StoreAtColumn(p.PartShearStress, part, tau);
}

// Edge and centroid stresses of part p with its own modulus; the normal
// force part is gamma * a from the neutral axis, the bending part is about
// the part's own centroid. A part without area carries no stress.
// σ = k·E_p·(±γ_p·a_p ± z), k = M/EI_ef; N/mm² with M in N·mm.
void ComputeEdgeStresses(double k) {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  for (int part = 1; part <= p.PartCount; ++part) {
    const double e = p.CurrentPartModulus[part];
    const double h = p.CurrentPartHeight[part];
    const double zs = p.CurrentPartCentroid[part];
    const double ga = double(p.CurrentPartGamma[part]) * p.CurrentPartDistance[part];
    double bottom = 0;
    double top = 0;
    if (p.CurrentPartArea[part] != 0) {
      if (part == 1) {
        bottom = k * (ga + zs) * e;
        top = k * (ga - h + zs) * e;
      } else if (part == 2) {
        bottom = k * (zs - ga) * e;
        top = -k * (ga + h - zs) * e;
      } else {
        bottom = -k * (ga - zs) * e;
        top = -k * (ga + h - zs) * e;
      }
    }
    const double centroid = bottom - QuotientOrZero(bottom - top, h) * zs;
    p.CurrentEdgeStressBottom[part] = float(bottom);
    p.CurrentEdgeStressTop[part] = float(top);
    p.CurrentCentroidStress[part] = float(centroid);
    StoreAtColumn(p.PartStressBottom, part, bottom);
    StoreAtColumn(p.PartStressTop, part, top);
    StoreAtColumn(p.PartStressNormal, part, centroid);
  }
}

// A part has a zero line only where its edge stresses have opposite signs.
bool HasZeroLine(int part) {
  const double bottom = CrossSectionProperties.CurrentEdgeStressBottom[part];
  const double top = CrossSectionProperties.CurrentEdgeStressTop[part];
  return (bottom > 0 && top < 0) || (bottom < 0 && top > 0);
}

// E-weighted static moment below the zero line of part p, S = Σ E·A·z
// (N·mm): the joint value below the layer that holds the zero line plus the
// piece of that layer under it. Part 2 (gamma 1) has its zero line at the
// neutral axis and starts from the resultant R of part 1 at the first cross
// layer.
double PartStaticMoment(int part) {
  const CrossSectionModelRecord& m = CrossSectionModel;
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  if (!HasZeroLine(part)) return 0.0;
  const int f = m.FirstBearingLayer;
  const int lastLayer = part == 3 ? section_arithmetic::AnalysedLayerCount() : PartLayers(part).last;
  const double zz = p.PartZeroLineHeight[part];
  const double axis = p.NeutralAxisHeight;
  double sum = 0;
  double below = 0;  // top of the layer below layer i
  for (int i = f; i <= lastLayer; ++i) {
    const double top = p.LayerTopHeight[i];
    if (zz > top) {
      sum = part == 2 && i == p.CrossLayerPosition[1] ? double(p.LowerPartResultant) + p.LayerStaticMoment[i]
                                                      : sum + p.LayerStaticMoment[i];
      below = top;
      continue;
    }
    const double piece = (zz - below) * m.NetWidth[i];
    const double lever = part == 2 ? (axis - below) - (zz - below) / 2.0 : (zz - below) / 2.0;
    const double jointBelow = i == f ? 0.0 : double(p.CurrentJointStaticMoment[i - 1]);
    return jointBelow + piece * lever * p.CurrentPartModulus[part];
  }
  return sum;
}

}  // namespace

void ComputePartStresses() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const double k = QuotientOrZero(ReferenceMoment(), p.EffectiveStiffness);
  ComputeEdgeStresses(k);

  const ByPart& h = p.CurrentPartHeight;
  const ByCrossLayer& dQL = p.CurrentCrossLayerThickness;
  p.NeutralAxisHeight = float(double(p.CurrentPartCentroid[2]) + dQL[1] + h[1] - p.CurrentPartDistance[2]);
  for (int part = 1; part <= p.PartCount; ++part) {
    const double bottomEdge = part == 1 ? 0.0 : double(p.PartBottomHeight[part - 1]) + h[part - 1] + dQL[part - 1];
    p.PartBottomHeight[part] = float(bottomEdge);
    const double bottom = p.CurrentEdgeStressBottom[part];
    const double top = p.CurrentEdgeStressTop[part];
    p.PartZeroLineHeight[part] = float(bottomEdge + h[part] * QuotientOrZero(bottom, bottom - top));
  }
  ComputeLayerHeights();

  // Static moments at the joints: part 1 about its own zero line, from the
  // first cross layer on the resultant of part 1 plus part 2 about the
  // neutral axis, from the second cross layer on part 3 about its zero line.
  const int f = m.FirstBearingLayer;
  const int n = section_arithmetic::AnalysedLayerCount();
  const int k1 = p.CrossLayerPosition[1];
  const int k2 = p.CrossLayerPosition[2];
  p.LowerPartResultant = float(double(p.CurrentPartArea[1]) * p.CurrentPartDistance[1] * p.CurrentPartGamma[1] *
                               p.CurrentPartModulus[1]);
  double previous = 0;
  for (int j = f; j <= n - 1; ++j) {
    const double area = p.LayerArea[j];
    const double z = p.LayerCentroidHeight[j];
    double delta = 0;
    double joint = 0;
    if (j < k1) {
      delta = area * (double(p.PartZeroLineHeight[1]) - z) * p.CurrentPartModulus[1];
      joint = previous + delta;
    } else if (p.PartCount == 2 || j < k2) {
      delta = area * (double(p.NeutralAxisHeight) - z) * p.CurrentPartModulus[2];
      joint = (j == k1 ? double(p.LowerPartResultant) : previous) + delta;
    } else {
      delta = area * (double(p.PartZeroLineHeight[3]) - z) * p.CurrentPartModulus[3];
      joint = previous + delta;
    }
    p.LayerStaticMoment[j] = float(delta);
    p.CurrentJointStaticMoment[j] = float(joint);
    StoreAtColumn(p.JointStaticMoment, j, p.CurrentJointStaticMoment[j]);
    previous = p.CurrentJointStaticMoment[j];
  }

  for (int part = 1; part <= p.PartCount; ++part) {
    const double staticMoment = PartStaticMoment(part);
    StorePartShear(part, staticMoment, WidthAtHeight(p.PartZeroLineHeight[part], false));
  }
  ComputeJointShearStresses();
}

void ComputeWholeSectionStresses() {
  const CrossSectionModelRecord& m = CrossSectionModel;
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int f = m.FirstBearingLayer;
  const int n = section_arithmetic::AnalysedLayerCount();
  const double e = p.CurrentPartModulus[1];
  const double zs = p.CurrentPartCentroid[1];
  ComputeLayerHeights();

  double previous = 0;
  for (int j = f; j <= n - 1; ++j) {
    const double delta = double(p.LayerArea[j]) * (zs - p.LayerCentroidHeight[j]) * e;
    p.LayerStaticMoment[j] = float(delta);
    p.CurrentJointStaticMoment[j] = float(previous + delta);
    StoreAtColumn(p.JointStaticMoment, j, p.CurrentJointStaticMoment[j]);
    previous = p.CurrentJointStaticMoment[j];
  }

  // Static moment below the neutral axis: whole layers under it, then the
  // piece of the layer that holds it.
  double staticMoment = 0;
  double below = 0;
  for (int i = f; i <= n; ++i) {
    const double top = p.LayerTopHeight[i];
    if (zs > top) {
      staticMoment += double(p.LayerArea[i]) * (zs - p.LayerCentroidHeight[i]) * e;
      below = top;
      continue;
    }
    const double piece = (zs - below) * m.NetWidth[i];
    staticMoment += piece * (zs - below) / 2.0 * e;
    break;
  }

  const double k = QuotientOrZero(ReferenceMoment(), p.EffectiveStiffness);
  const double bottom = k * zs * e;
  const double top = -k * (double(p.CurrentPartHeight[1]) - zs) * e;
  p.CurrentEdgeStressBottom[1] = float(bottom);
  p.CurrentEdgeStressTop[1] = float(top);
  p.CurrentCentroidStress[1] = 0.0f;
  StoreAtColumn(p.WholeStressBottomByColumn, bottom);
  StoreAtColumn(p.WholeStressTopByColumn, top);
  StoreAtColumn(p.PartStressBottom, 1, bottom);
  StoreAtColumn(p.PartStressTop, 1, top);
  StoreAtColumn(p.PartStressNormal, 1, 0.0);

  ComputeJointShearStresses();
  StorePartShear(1, staticMoment, WidthAtHeight(zs, true));
}

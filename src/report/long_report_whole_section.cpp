#include "report/long_report_whole_section.h"

#include <cmath>
#include <string>

#include "platform/text.h"
#include "report/long_report_formulas.h"
#include "report/long_report_lines.h"
#include "report/long_report_resistances.h"
#include "report/long_report_slots.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_resistances.h"
#include "section/model/cross_section_model.h"

using platform::FormatFixed;

namespace {

constexpr float kNoLimit = 1.0e11f;

// The edge stresses of the column per kNm of the reference moment.
struct EdgeStresses {
  double top = 0;
  double bottom = 0;
};

EdgeStresses EdgeStressesOf(int column) {
  const double unit = CrossSectionModel.UnitMoment;
  return {CrossSectionProperties.WholeStressTopByColumn[column] / unit,
          CrossSectionProperties.WholeStressBottomByColumn[column] / unit};
}

// Bending check of one edge, with the finger-joint reduction of its layer
// where it applies.
BendingCheck EdgeCheck(int column, CheckPlace place, bool reduced, bool negative) {
  const int layer = place == CheckPlace::TopEdge ? CrossSectionModel.LayerCount : CrossSectionModel.BottomSkipLayers + 1;
  BendingCheck check;
  check.place = place;
  check.stressIndex = "m,k";
  check.strength = CrossSectionProperties.PartBendingStrengthByColumn[column][1];
  check.negative = negative;
  check.reduced = reduced;
  if (reduced) check.factor = FingerJointFactor(CrossSectionModel.Thickness[layer]);
  return check;
}

// The four edge checks: +M at the bottom edge (the bottom finger joint in
// tension) and the top edge, -M at the top edge (the top finger joint in
// tension) and the bottom edge.
struct EdgeChecks {
  BendingCheck positiveBottom, positiveTop, negativeTop, negativeBottom;
};

EdgeChecks EdgeChecksOf(int column) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  return {EdgeCheck(column, CheckPlace::BottomEdge, p.FingerJointBottomActive == 1, false),
          EdgeCheck(column, CheckPlace::TopEdge, false, false),
          EdgeCheck(column, CheckPlace::TopEdge, p.FingerJointTopActive == 1, true),
          EdgeCheck(column, CheckPlace::BottomEdge, false, true)};
}

float Resistance(const BendingCheck& check, double stressPerUnit) {
  return float(BendingResistance(check.strength * check.factor, stressPerUnit, check.negative));
}

void DrawEdge(BendingCheck check, float resistance) {
  check.resistance = resistance;
  DrawBendingCheckLine(check);
}

// A shear check: the stress per kN and the strength it is checked with.
struct ShearCheck {
  double coefficient = 0;
  double strength = 0;
  bool blockJoint = false;
};

ShearCheck NeutralAxisShearCheck(int column) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  return {p.PartShearStress[column][1] / CrossSectionModel.UnitShear, p.PartShearStrengthByColumn[column][1], false};
}

// A block joint is checked with 80 % of the shear strength.
ShearCheck JointShearCheck(int column, int joint) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const bool blockJoint = p.JointIsBlockJoint[joint] == kBlockJointMark;
  return {p.JointShearStress[column][joint] / CrossSectionModel.UnitShear,
          (blockJoint ? 0.8 : 1.0) * p.PartShearStrengthByColumn[column][1], blockJoint};
}

float Resistance(const ShearCheck& check) { return float(Quotient(check.strength, check.coefficient)); }

void DrawBending(int column) {
  const ReportResistancesRecord& r = ReportResistances;
  const EdgeChecks checks = EdgeChecksOf(column);
  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, MessageText(1045));
  AdvanceLines(2);
  DrawEdge(checks.positiveBottom, r.PartPosMomentBottom[column][1]);
  DrawEdge(checks.positiveTop, r.PartPosMomentTop[column][1]);
  DrawGoverningLine("+M", r.PosMomentByColumn[column], " kNm");
  LongReportPageBreak();

  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, MessageText(1046));
  AdvanceLines(2);
  DrawEdge(checks.negativeTop, r.PartNegMomentTop[column][1]);
  DrawEdge(checks.negativeBottom, r.PartNegMomentBottom[column][1]);
  DrawGoverningLine("-M", r.NegMomentByColumn[column], " kNm");
  DrawSupportNote(1052);
  LongReportPageBreak();
}

void DrawNeutralAxisShear(int column) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  DrawShearHeading(1078);
  const double modulus = p.WholeModulus[column][1];
  DrawValueLine(5.0, MessageText(1079), 15.0,
                "S   = " + FormatFixed(p.PartStaticMoment[column][1] / modulus, 0) + " mm", 1, "GQ", "3", 1.5);
  DrawValueLine(5.0, MessageText(1080), 15.0, "E       = " + FormatFixed(modulus, 0) + " N/mm", 1, "0,mean", "2",
                1.5);
  DrawValueLine(5.0, MessageText(1081), 15.0, "b = " + FormatFixed(p.NeutralAxisWidth, 0) + " mm", 0, "", "", 2);
  const ShearCheck check = NeutralAxisShearCheck(column);
  DrawShearStressLine("0,k", "   ", "GQ", "b", check.coefficient);
  DrawShearCheckLine("0,k", "< f", "v,k", check.strength, ReportResistances.PartShearResistance[column][1]);
  LongReportPageBreak();
}

void DrawJointShear(int column) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(1062));
  AdvanceLines(2);
  const double modulus = p.WholeModulus[column][1];
  ForEachJointBlock([&, column, modulus](int joint) {
    DrawJointHeading(joint);
    DrawJointValueLines(p.JointStaticMoment[column][joint], modulus, CrossSectionModel.ContactJointWidth[joint + 1]);
    const ShearCheck check = JointShearCheck(column, joint);
    DrawShearStressLine("F,k", "  ", "F", "b", check.coefficient);
    DrawBlockJointNote(joint);
    DrawShearCheckLine("F,k", check.blockJoint ? "< 0.8 * f" : "< f", "v,k", check.strength,
                       ReportResistances.JointShearResistance[column][joint]);
  });
}

}  // namespace

void DrawWholeSectionLines(const WholeSectionValues& values, bool serviceability) {
  DrawValueLine(4.5, MessageText(1072) + ":", 15.0, "h    = " + FormatFixed(values.height, 1) + " mm", 1, "GQ", "",
                1.5);
  DrawValueLine(4.5, MessageText(1073) + ":", 15.0, "A    = " + FormatFixed(values.area, 0) + " mm", 1, "GQ", "2",
                1.5);
  DrawValueLine(4.5, MessageText(1074) + ":", 15.0, "E        = " + FormatFixed(values.modulus, 0) + " N/mm", 1,
                "0,mean", "2", 2);
  DrawValueLine(4.5, MessageText(1075), 15.0, "I  = " + FormatFixed(values.inertia, 0) + " mm", 1, "y", "4", 1.5);
  DrawValueLine(4.5, MessageText(1076), 15.0, "a = " + FormatFixed(values.neutralAxis, 1) + " mm", 0, "", "", 2);
  const std::string stiffness = FormatFixed(values.stiffness / 1.0e9, 2) + " kNm";
  if (serviceability)
    DrawValueLine(4.5, MessageText(1077), 15.0, "EI       = " + stiffness, 2, "ef,ser", "2", 2);
  else
    DrawValueLine(4.5, MessageText(1077), 15.0, "EI     = " + stiffness, 2, "ef", "2", 2);
}

void DrawWholeSectionSlot(int column) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  if (p.PartCount != 1) return;
  DrawWholeSectionLines(WholeSectionValuesOf(CrossSectionProperties, column), false);
  if (!EndStiffnessBlock(column)) return;

  const EdgeStresses stress = EdgeStressesOf(column);
  DrawReferenceStressLine(MessageText(1038), "  = ", stress.top, "m,k", 1.5);
  DrawReferenceStressLine(MessageText(1040), "  = ", stress.bottom, "m,k", 2);
  LongReportPageBreak();

  DrawBending(column);
  DrawNeutralAxisShear(column);
  DrawJointShear(column);
  DrawGoverningLine("V", ReportResistances.ShearByColumn[column], " kN");
  DrawSupportNote(1068);
  EndSpanSlot();
}

void FormWholeSectionResistances(int column) {
  ReportResistancesRecord& r = ReportResistances;
  const EdgeStresses stress = EdgeStressesOf(column);
  const EdgeChecks checks = EdgeChecksOf(column);
  r.PartPosMomentBottom[column][1] = Resistance(checks.positiveBottom, stress.bottom);
  r.PartPosMomentTop[column][1] = Resistance(checks.positiveTop, stress.top);
  float positive = kNoLimit;
  if (r.PartPosMomentBottom[column][1] < positive) positive = r.PartPosMomentBottom[column][1];
  if (r.PartPosMomentTop[column][1] < positive) positive = r.PartPosMomentTop[column][1];
  r.PosMomentByColumn[column] = positive;

  r.PartNegMomentTop[column][1] = Resistance(checks.negativeTop, stress.top);
  r.PartNegMomentBottom[column][1] = Resistance(checks.negativeBottom, stress.bottom);
  float negative = -kNoLimit;
  if (r.PartNegMomentTop[column][1] > negative) negative = r.PartNegMomentTop[column][1];
  if (r.PartNegMomentBottom[column][1] > negative) negative = r.PartNegMomentBottom[column][1];
  r.NegMomentByColumn[column] = negative;

  float governing = kNoLimit;
  r.PartShearResistance[column][1] = Resistance(NeutralAxisShearCheck(column));
  if (r.PartShearResistance[column][1] < governing) governing = r.PartShearResistance[column][1];
  ForEachJointFromTheTop([&, column](int joint) {
    r.JointShearResistance[column][joint] = Resistance(JointShearCheck(column, joint));
    if (r.JointShearResistance[column][joint] < governing) governing = r.JointShearResistance[column][joint];
  });
  r.ShearByColumn[column] = governing;
}

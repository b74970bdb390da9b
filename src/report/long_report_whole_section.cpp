#include "report/long_report_whole_section.h"

#include <cmath>
#include <string>

#include "platform/text.h"
#include "report/long_report_formulas.h"
#include "report/long_report_lines.h"
#include "report/long_report_slots.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "section/analysis/cross_section_properties.h"
#include "section/model/cross_section_model.h"

using platform::FormatFixed;

namespace {

constexpr float kNoLimit = 1.0e11f;

// Bending check of one edge; the resistance is stored and returned.
float EdgeResistance(int column, CheckPlace place, double stressPerUnit, bool reduced, int layer, bool negative) {
  BendingCheck check;
  check.place = place;
  check.stressIndex = "m,k";
  check.strength = CrossSectionProperties.PartBendingStrengthByColumn[column][1];
  check.negative = negative;
  check.reduced = reduced;
  if (reduced) check.factor = 1.0 - 6.0 / CrossSectionModel.Thickness[layer];
  check.resistance = float(BendingResistance(check.strength * check.factor, stressPerUnit, negative));
  DrawBendingCheckLine(check);
  return float(check.resistance);
}

void DrawBending(int column, double top, double bottom) {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int topLayer = CrossSectionModel.LayerCount;
  const int bottomLayer = CrossSectionModel.BottomSkipLayers + 1;

  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, MessageText(1045));
  AdvanceLines(2);
  float positive = kNoLimit;
  p.PartPosMomentBottom[column][1] =
      EdgeResistance(column, CheckPlace::BottomEdge, bottom, p.FingerJointBottomActive == 1, bottomLayer, false);
  if (p.PartPosMomentBottom[column][1] < positive) positive = p.PartPosMomentBottom[column][1];
  p.PartPosMomentTop[column][1] = EdgeResistance(column, CheckPlace::TopEdge, top, false, topLayer, false);
  if (p.PartPosMomentTop[column][1] < positive) positive = p.PartPosMomentTop[column][1];
  p.PosMomentByColumn[column] = positive;
  DrawGoverningLine("+M", positive, " kNm");
  LongReportPageBreak();

  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, MessageText(1046));
  AdvanceLines(2);
  float negative = -kNoLimit;
  p.PartNegMomentTop[column][1] =
      EdgeResistance(column, CheckPlace::TopEdge, top, p.FingerJointTopActive == 1, topLayer, true);
  if (p.PartNegMomentTop[column][1] > negative) negative = p.PartNegMomentTop[column][1];
  p.PartNegMomentBottom[column][1] = EdgeResistance(column, CheckPlace::BottomEdge, bottom, false, bottomLayer, true);
  if (p.PartNegMomentBottom[column][1] > negative) negative = p.PartNegMomentBottom[column][1];
  p.NegMomentByColumn[column] = negative;
  DrawGoverningLine("-M", negative, " kNm");
  DrawSupportNote(1052);
  LongReportPageBreak();
}

void DrawNeutralAxisShear(int column, float& governing) {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, MessageText(1055));
  AdvanceLines(2);
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(1078));
  AdvanceLines(2);
  LongReportPageBreak();
  const double modulus = p.WholeModulus[column][1];
  DrawValueLine(5.0, MessageText(1079), 15.0,
                "S   = " + FormatFixed(p.PartStaticMoment[column][1] / modulus, 0) + " mm", 1, "GQ", "3", 1.5);
  DrawValueLine(5.0, MessageText(1080), 15.0, "E       = " + FormatFixed(modulus, 0) + " N/mm", 1, "0,mean", "2",
                1.5);
  DrawValueLine(5.0, MessageText(1081), 15.0, "b = " + FormatFixed(p.NeutralAxisWidth, 0) + " mm", 0, "", "", 2);
  const double coefficient = p.PartShearStress[column][1] / CrossSectionModel.UnitShear;
  DrawShearStressLine("0,k", "   ", "GQ", "b", coefficient);
  const double strength = p.PartShearStrengthByColumn[column][1];
  const float resistance = float(Quotient(strength, coefficient));
  p.PartShearResistance[column][1] = resistance;
  DrawShearCheckLine("0,k", "< f", "v,k", strength, resistance);
  if (resistance < governing) governing = resistance;
  LongReportPageBreak();
}

void DrawJointShear(int column, float& governing) {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(1062));
  AdvanceLines(2);
  const double modulus = p.WholeModulus[column][1];
  for (int joint = CrossSectionModel.LayerCount - 1; joint >= CrossSectionModel.FirstBearingLayer && joint >= 1;
       --joint) {
    DrawJointHeading(joint);
    DrawJointValueLines(p.JointStaticMoment[column][joint], modulus, CrossSectionModel.ContactJointWidth[joint + 1]);
    const double coefficient = p.JointShearStress[column][joint] / CrossSectionModel.UnitShear;
    DrawShearStressLine("F,k", "  ", "F", "b", coefficient);
    const bool blockJoint = DrawBlockJointNote(joint);
    LongReportPageBreak();
    const double strength = (blockJoint ? 0.8 : 1.0) * p.PartShearStrengthByColumn[column][1];
    const float resistance = float(Quotient(strength, coefficient));
    p.JointShearResistance[column][joint] = resistance;
    DrawShearCheckLine("F,k", blockJoint ? "< 0.8 * f" : "< f", "v,k", strength, resistance);
    if (resistance < governing) governing = resistance;
    LongReportPageBreak();
  }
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

void DrawWholeSectionSlot() {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  if (p.PartCount != 1) return;
  const int column = p.SpanColumn;
  p.PartIndex = 1;
  DrawWholeSectionLines(WholeSectionValuesOf(CrossSectionProperties, column), false);
  if (!EndStiffnessBlock()) return;

  const double unit = CrossSectionModel.UnitMoment;
  const double top = p.WholeStressTopByColumn[column] / unit;
  const double bottom = p.WholeStressBottomByColumn[column] / unit;
  DrawReferenceStressLine(MessageText(1038), "  = ", top, "m,k", 1.5);
  DrawReferenceStressLine(MessageText(1040), "  = ", bottom, "m,k", 2);
  LongReportPageBreak();

  DrawBending(column, top, bottom);
  float governing = kNoLimit;
  DrawNeutralAxisShear(column, governing);
  DrawJointShear(column, governing);
  p.ShearByColumn[column] = governing;
  DrawGoverningLine("V", governing, " kN");
  DrawSupportNote(1068);
  EndSpanSlot();
}

#include "report/long_report_shear.h"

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

constexpr float kNoShearLimit = 1.0e11f;

// Both edges stressed alike: the part has no zero line. A bottom edge at 0
// under a top edge in tension counts as alike.
bool HasNoZeroLine(double top, double bottom) { return (top > 0 && bottom >= 0) || (top < 0 && bottom < 0); }

void LowerGoverningShear(int column, float resistance) {
  float& governing = CrossSectionProperties.ShearByColumn[column];
  if (resistance < governing) governing = resistance;
}

void DrawPart(int column, int part) {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  p.PartIndex = part;
  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, Numbered(1057, part));
  AdvanceLines(1.5);
  if (HasNoZeroLine(p.PartStressTop[column][part], p.PartStressBottom[column][part])) {
    DrawReportText(ReportState.Fonts.Normal, 5.0, ReportState.CursorY, MessageText(1058));
    AdvanceLines(2);
    return;
  }
  const double modulus = p.PartModulus[column][part];
  const std::string number = std::to_string(part);
  DrawValueLine(5.0, Numbered(1059, part), 15.0,
                "S     = " + FormatFixed(p.PartStaticMoment[column][part] / modulus, 0) + " mm", 1, "TQ," + number,
                "3", 1.5);
  DrawValueLine(5.0, Numbered(1060, part), 15.0, "E       = " + FormatFixed(modulus, 0) + " N/mm", 1, "0,mean", "2",
                1.5);
  DrawValueLine(5.0, Numbered(1061, part), 15.0,
                "b = " + FormatFixed(p.PartNeutralAxisWidth[column][part], 0) + " mm", 0, "", "", 2);
  const double coefficient = p.PartShearStress[column][part] / CrossSectionModel.UnitShear;
  DrawShearStressLine("0,k", "     ", "TQ," + number, "b", coefficient);
  const int flipped = p.FlippedByColumn[column];
  if (flipped > 1) return;
  // A turned column's parts are numbered from the top, as the column keeps
  // its strengths: part p is part m of the section as entered, under which
  // V is kept.
  const int stored = flipped == 1 ? p.PartCount - part + 1 : part;
  const double strength = p.PartShearStrengthByColumn[column][part];
  const float resistance = float(Quotient(strength, coefficient));
  DrawShearCheckLine("0,k", "< f", "v,k", strength, resistance);
  p.PartShearResistance[column][stored] = resistance;
  LowerGoverningShear(column, resistance);
}

// How a joint meets the cross layers: the cross layer it touches (1, 2, or 0
// for a plain joint) and the layer whose share acts for it.
struct JointContact {
  int crossLayer = 0;
  int shareLayer = 0;
};

JointContact ContactOfJoint(int joint) {
  const int c1 = CrossSectionProperties.CrossLayerPosition[1];
  const int c2 = CrossSectionProperties.CrossLayerPosition[2];
  if (joint == c1) return {1, joint};
  if (joint == c1 - 1) return {1, joint + 1};
  if (joint == c2) return {2, joint};
  if (joint == c2 - 1) return {2, joint + 1};
  return {};
}

int PartOfJoint(int joint) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  int part = joint < p.CrossLayerPosition[1] ? 1 : 2;
  if (joint >= p.CrossLayerPosition[2] && p.PartCount > 2) part = 3;
  return part;
}

void DrawJoint(int column, int joint) {
  CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int part = PartOfJoint(joint);
  p.PartIndex = part;
  const int flipped = p.FlippedByColumn[column];
  const JointContact contact = ContactOfJoint(joint);
  const double share = contact.crossLayer != 0 ? p.JointCrossLayerShare[column][contact.shareLayer] : 0.0;
  DrawJointHeading(joint);
  if (contact.crossLayer != 0) {
    DrawReportText(ReportState.Fonts.Normal, 5.0, ReportState.CursorY, MessageText(1064));
    DrawReportText(15.0, ReportState.CursorY, "f = " + FormatFixed(share, 0) + " %");
    AdvanceLines(1.5);
  }
  // A turned column keeps the joint's stresses under the mirrored joint.
  const int analysed = flipped == 1 ? CrossSectionModel.LayerCount - joint + CrossSectionModel.BottomSkipLayers : joint;
  const int modulusPart = flipped == 1 ? p.PartCount - part + 1 : part;
  const bool valid = flipped <= 1 && analysed >= 1 && analysed < int(p.JointShearStress[column].size());
  const double coefficient = valid ? p.JointShearStress[column][analysed] / CrossSectionModel.UnitShear : 0.0;
  if (valid) {
    const double modulus = p.PartModulus[column][modulusPart];
    DrawJointValueLines(p.JointStaticMoment[column][analysed], modulus, CrossSectionModel.ContactJointWidth[joint + 1]);
    if (contact.crossLayer != 0)
      DrawShearStressLine("F,k", "  ", "F", "b * f", Quotient(coefficient * 100.0, share));
    else
      DrawShearStressLine("F,k", "  ", "F", "b", coefficient);
  }
  const bool blockJoint = DrawBlockJointNote(joint);
  LongReportPageBreak();
  if (valid) {
    float resistance = 0;
    if (blockJoint) {
      const double strength = 0.8 * p.PartShearStrengthByColumn[column][modulusPart];
      resistance = float(Quotient(strength, coefficient));
      DrawShearCheckLine("F,k", "< 0.8 * f", "v,k", strength, resistance);
    } else if (contact.crossLayer != 0) {
      const int crossLayer = flipped == 1 ? p.CrossLayerCount + 1 - contact.crossLayer : contact.crossLayer;
      const double strength = p.RollingShearStrengthByColumn[column][crossLayer];
      resistance = float(Quotient(strength * share / 100.0, coefficient));
      DrawShearCheckLine("F,k", "< f", "R,k", strength, resistance);
    } else {
      const double strength = p.PartShearStrengthByColumn[column][modulusPart];
      resistance = float(Quotient(strength, coefficient));
      DrawShearCheckLine("F,k", "< f", "v,k", strength, resistance);
    }
    p.JointShearResistance[column][analysed] = resistance;
    LowerGoverningShear(column, resistance);
  }
  LongReportPageBreak();
}

}  // namespace

void DrawPartShearResistance() {
  const int column = CrossSectionProperties.SpanColumn;
  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, MessageText(1055));
  AdvanceLines(2);
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(1056));
  AdvanceLines(2);
  LongReportPageBreak();
  CrossSectionProperties.ShearByColumn[column] = kNoShearLimit;
  for (int part = 1; part <= CrossSectionProperties.PartCount; ++part) {
    DrawPart(column, part);
    LongReportPageBreak();
  }
}

void DrawJointShearResistance() {
  const int column = CrossSectionProperties.SpanColumn;
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(1062));
  AdvanceLines(2);
  for (int joint = CrossSectionModel.LayerCount - 1; joint >= CrossSectionModel.FirstBearingLayer && joint >= 1;
       --joint)
    DrawJoint(column, joint);
  DrawGoverningLine("V", CrossSectionProperties.ShearByColumn[column], " kN");
  DrawSupportNote(1068);
  EndSpanSlot();
}

#include "report/long_report_shear.h"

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
#include "section/model/cross_section_model.h"

using platform::FormatFixed;

namespace {

constexpr float kNoShearLimit = 1.0e11f;

// Both edges stressed alike: the part has no zero line. A bottom edge at 0
// under a top edge in tension counts as alike.
bool HasNoZeroLine(double top, double bottom) { return (top > 0 && bottom >= 0) || (top < 0 && bottom < 0); }

void LowerGoverningShear(int column, float resistance) {
  float& governing = ReportResistances.ShearByColumn[column];
  if (resistance < governing) governing = resistance;
}

// The shear check at the zero line of part `part`, numbered as the column
// keeps its parts (a turned column from the top): the stress per kN, the
// strength, and the part of the section as entered under which V is kept.
// Not checked without a zero line or with a turned flag the report does not
// know.
struct PartShearCheck {
  bool checked = false;
  double coefficient = 0;
  double strength = 0;
  int stored = 0;
};

PartShearCheck PartShearCheckOf(int column, int part) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int flipped = p.FlippedByColumn[column];
  PartShearCheck check;
  check.checked = !HasNoZeroLine(p.PartStressTop[column][part], p.PartStressBottom[column][part]) && flipped <= 1;
  check.coefficient = p.PartShearStress[column][part] / CrossSectionModel.UnitShear;
  check.strength = p.PartShearStrengthByColumn[column][part];
  check.stored = flipped == 1 ? p.PartCount - part + 1 : part;
  return check;
}

void DrawPart(int column, int part) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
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
  const PartShearCheck check = PartShearCheckOf(column, part);
  DrawShearStressLine("0,k", "     ", "TQ," + number, "b", check.coefficient);
  if (!check.checked) return;
  DrawShearCheckLine("0,k", "< f", "v,k", check.strength, ReportResistances.PartShearResistance[column][check.stored]);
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

enum class JointRule { Plain, BlockJoint, RollingShear };

// The shear check of a joint of the section as entered: its part and cross
// layer, the share acting for it, where a turned column keeps its stresses
// (the mirrored joint) and its modulus, the stress per kN, the rule and the
// strength it is checked with, and its resistance.
struct JointShearCheck {
  int part = 0;
  JointContact contact;
  double share = 0;
  int analysed = 0;
  int modulusPart = 0;
  bool valid = false;
  double coefficient = 0;
  JointRule rule = JointRule::Plain;
  double strength = 0;
  float resistance = 0;
};

JointShearCheck JointShearCheckOf(int column, int joint) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const int flipped = p.FlippedByColumn[column];
  JointShearCheck check;
  check.part = PartOfJoint(joint);
  check.contact = ContactOfJoint(joint);
  check.share = check.contact.crossLayer != 0 ? p.JointCrossLayerShare[column][check.contact.shareLayer] : 0.0;
  check.analysed =
      flipped == 1 ? CrossSectionModel.LayerCount - joint + CrossSectionModel.BottomSkipLayers : joint;
  check.modulusPart = flipped == 1 ? p.PartCount - check.part + 1 : check.part;
  check.valid = flipped <= 1 && check.analysed >= 1 && check.analysed < int(p.JointShearStress[column].size());
  check.coefficient = check.valid ? p.JointShearStress[column][check.analysed] / CrossSectionModel.UnitShear : 0.0;
  if (p.JointIsBlockJoint[joint] == kBlockJointMark) {
    check.rule = JointRule::BlockJoint;
    check.strength = 0.8 * p.PartShearStrengthByColumn[column][check.modulusPart];
    check.resistance = float(Quotient(check.strength, check.coefficient));
  } else if (check.contact.crossLayer != 0) {
    check.rule = JointRule::RollingShear;
    const int crossLayer = flipped == 1 ? p.CrossLayerCount + 1 - check.contact.crossLayer : check.contact.crossLayer;
    check.strength = p.RollingShearStrengthByColumn[column][crossLayer];
    check.resistance = float(Quotient(check.strength * check.share / 100.0, check.coefficient));
  } else {
    check.strength = p.PartShearStrengthByColumn[column][check.modulusPart];
    check.resistance = float(Quotient(check.strength, check.coefficient));
  }
  return check;
}

void DrawJoint(int column, int joint) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  const JointShearCheck check = JointShearCheckOf(column, joint);
  DrawJointHeading(joint);
  if (check.contact.crossLayer != 0) {
    DrawReportText(ReportState.Fonts.Normal, 5.0, ReportState.CursorY, MessageText(1064));
    DrawReportText(15.0, ReportState.CursorY, "f = " + FormatFixed(check.share, 0) + " %");
    AdvanceLines(1.5);
  }
  if (check.valid) {
    const double modulus = p.PartModulus[column][check.modulusPart];
    DrawJointValueLines(p.JointStaticMoment[column][check.analysed], modulus,
                        CrossSectionModel.ContactJointWidth[joint + 1]);
    if (check.contact.crossLayer != 0)
      DrawShearStressLine("F,k", "  ", "F", "b * f", Quotient(check.coefficient * 100.0, check.share));
    else
      DrawShearStressLine("F,k", "  ", "F", "b", check.coefficient);
  }
  DrawBlockJointNote(joint);
  if (check.valid) {
    const float resistance = ReportResistances.JointShearResistance[column][check.analysed];
    switch (check.rule) {
      case JointRule::BlockJoint: DrawShearCheckLine("F,k", "< 0.8 * f", "v,k", check.strength, resistance); break;
      case JointRule::RollingShear: DrawShearCheckLine("F,k", "< f", "R,k", check.strength, resistance); break;
      case JointRule::Plain: DrawShearCheckLine("F,k", "< f", "v,k", check.strength, resistance); break;
    }
  }
}

}  // namespace

void FormShearResistances(int column) {
  ReportResistancesRecord& r = ReportResistances;
  r.ShearByColumn[column] = kNoShearLimit;
  for (int part = 1; part <= CrossSectionProperties.PartCount; ++part) {
    const PartShearCheck check = PartShearCheckOf(column, part);
    if (!check.checked) continue;
    const float resistance = float(Quotient(check.strength, check.coefficient));
    r.PartShearResistance[column][check.stored] = resistance;
    LowerGoverningShear(column, resistance);
  }
  ForEachJointFromTheTop([&, column](int joint) {
    const JointShearCheck check = JointShearCheckOf(column, joint);
    if (!check.valid) return;
    r.JointShearResistance[column][check.analysed] = check.resistance;
    LowerGoverningShear(column, check.resistance);
  });
}

void DrawPartShearResistance(int column) {
  DrawShearHeading(1056);
  for (int part = 1; part <= CrossSectionProperties.PartCount; ++part) {
    DrawPart(column, part);
    LongReportPageBreak();
  }
}

void DrawJointShearResistance(int column) {
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(1062));
  AdvanceLines(2);
  ForEachJointBlock([column](int joint) { DrawJoint(column, joint); });
  DrawGoverningLine("V", ReportResistances.ShearByColumn[column], " kN");
  DrawSupportNote(1068);
  EndSpanSlot();
}

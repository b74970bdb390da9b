#include "report/long_report_bending.h"

#include <string>

#include "report/long_report_formulas.h"
#include "report/long_report_lines.h"
#include "report/long_report_resistances.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "section/analysis/cross_section_properties.h"
#include "section/analysis/section_resistances.h"
#include "section/model/cross_section_model.h"

namespace {

using Record = ReportResistancesRecord;

// What differs between sagging and hogging. A turned column's stresses are
// those of the section as analysed, upside down: under +M its top edge is
// the analysed bottom edge with the sign changed, under -M the sign changes
// once more.
struct BendingRules {
  bool negative = false;
  int headingRow = 0;
  double turnedSign = 0;   // factor on the mirrored part's stresses in a turned column
  double tensionSign = 0;  // the centroid (and the finger joint) is in tension when sign * σ_N > 0
  PartColumns Record::*top;
  PartColumns Record::*middle;
  PartColumns Record::*bottom;
  PartColumns Record::*governing;
  ByColumn Record::*byColumn;
};

const BendingRules kPositive{false,
                             1045,
                             -1.0,
                             1.0,
                             &Record::PartPosMomentTop,
                             &Record::PartPosMomentMiddle,
                             &Record::PartPosMomentBottom,
                             &Record::PartPosMoment,
                             &Record::PosMomentByColumn};
const BendingRules kNegative{true,
                             1046,
                             1.0,
                             -1.0,
                             &Record::PartNegMomentTop,
                             &Record::PartNegMomentMiddle,
                             &Record::PartNegMomentBottom,
                             &Record::PartNegMoment,
                             &Record::NegMomentByColumn};

// The stresses and strengths a printed row shows.
struct PartRow {
  int number = 0;    // in the heading
  int analysed = 0;  // in the column's own order, as its stresses and strengths are kept
  double top = 0, normal = 0, bottom = 0;  // N/mm² under the reference moment
  double centroidTension = 0;  // the centroid's stress under the moment checked, tension positive
};

PartRow RowValues(const BendingRules& rules, int column, int k) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  PartRow row;
  if (p.FlippedByColumn[column] == 0) {
    row.number = k;
    row.analysed = k;
    row.top = p.PartStressTop[column][k];
    row.normal = p.PartStressNormal[column][k];
    row.bottom = p.PartStressBottom[column][k];
    row.centroidTension = rules.tensionSign * p.PartStressNormal[column][k];
  } else {
    const int m = p.PartCount - k + 1;
    row.number = m;
    row.analysed = m;
    row.top = rules.turnedSign * p.PartStressBottom[column][m];
    row.normal = rules.turnedSign * p.PartStressNormal[column][m];
    row.bottom = rules.turnedSign * p.PartStressTop[column][m];
    row.centroidTension = -rules.tensionSign * p.PartStressNormal[column][m];
  }
  return row;
}

// An outer board layer with finger joints in tension.
BendingCheck EdgeCheck(const BendingRules& rules, CheckPlace place, double strength, bool reduced, int layer) {
  BendingCheck check;
  check.place = place;
  check.stressIndex = "m,k";
  check.strength = strength;
  check.negative = rules.negative;
  check.reduced = reduced;
  if (reduced) check.factor = FingerJointFactor(CrossSectionModel.Thickness[layer]);
  return check;
}

// The three checks of row k, top edge, centroid and bottom edge, with the
// stresses they divide.
struct RowChecks {
  PartRow row;
  BendingCheck top, centroid, bottom;
};

RowChecks ChecksOfRow(const BendingRules& rules, int column, int k) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  RowChecks checks;
  checks.row = RowValues(rules, column, k);
  const PartRow& row = checks.row;
  // The finger-joint test reads row k in either orientation.
  const bool tensionOnRow = rules.tensionSign * p.PartStressNormal[column][k] > 0;
  const bool topReduced = k == p.PartCount && p.FingerJointTopActive == 1 && tensionOnRow;
  const bool bottomReduced = k == 1 && p.FingerJointBottomActive == 1 && tensionOnRow;
  const double bending = p.PartBendingStrengthByColumn[column][row.analysed];
  checks.top = EdgeCheck(rules, CheckPlace::TopEdge, bending, topReduced, CrossSectionModel.LayerCount);
  checks.centroid.place = CheckPlace::Centroid;
  checks.centroid.negative = rules.negative;
  // A centroid without stress is checked against f_c,0,k, which it never
  // reaches; its stress keeps the name the stress list gives it.
  checks.centroid.stressIndex = NormalStressIndex(row.centroidTension);
  checks.centroid.strength = row.centroidTension > 0 ? p.PartTensionStrengthByColumn[column][row.analysed]
                                                     : p.PartCompressionStrengthByColumn[column][row.analysed];
  checks.bottom = EdgeCheck(rules, CheckPlace::BottomEdge, bending, bottomReduced,
                            CrossSectionModel.BottomSkipLayers + 1);
  return checks;
}

float Resistance(const BendingCheck& check, double stress) {
  const double unit = CrossSectionModel.UnitMoment;
  return float(BendingResistance(check.strength * check.factor, stress / unit, check.negative));
}

void DrawCheck(BendingCheck check, float resistance) {
  check.resistance = resistance;
  DrawBendingCheckLine(check);
}

// A part's heading and its three checks are one block; the last part keeps
// the governing value that follows it.
void DrawPartRows(const BendingRules& rules, int column) {
  const Record& r = ReportResistances;
  for (int k = CrossSectionProperties.PartCount; k >= 1; --k) {
    if (k < CrossSectionProperties.PartCount) LongReportPageBreak();
    const RowChecks checks = ChecksOfRow(rules, column, k);
    DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, Numbered(1047, checks.row.number));
    AdvanceLines(1.5);
    DrawCheck(checks.top, (r.*rules.top)[column][k]);
    DrawCheck(checks.centroid, (r.*rules.middle)[column][k]);
    DrawCheck(checks.bottom, (r.*rules.bottom)[column][k]);
  }
}

// The governing value of each part and of the column: the smallest +M, the
// -M nearest to zero; an equal later value does not replace an earlier one.
bool Governs(const BendingRules& rules, float candidate, float current) {
  return rules.negative ? candidate > current : candidate < current;
}

void FindGoverningValues(const BendingRules& rules, int column) {
  Record& r = ReportResistances;
  for (int k = 1; k <= CrossSectionProperties.PartCount; ++k) {
    float governing = (r.*rules.top)[column][k];
    if (Governs(rules, (r.*rules.middle)[column][k], governing)) governing = (r.*rules.middle)[column][k];
    if (Governs(rules, (r.*rules.bottom)[column][k], governing)) governing = (r.*rules.bottom)[column][k];
    (r.*rules.governing)[column][k] = governing;
    if (Governs(rules, governing, (r.*rules.byColumn)[column])) (r.*rules.byColumn)[column] = governing;
  }
}

void FormRuleResistances(const BendingRules& rules, int column) {
  const CrossSectionPropertiesRecord& p = CrossSectionProperties;
  Record& r = ReportResistances;
  if (p.FlippedByColumn[column] > 1) return;
  for (int k = p.PartCount; k >= 1; --k) {
    const RowChecks checks = ChecksOfRow(rules, column, k);
    (r.*rules.top)[column][k] = Resistance(checks.top, checks.row.top);
    (r.*rules.middle)[column][k] = Resistance(checks.centroid, checks.row.normal);
    (r.*rules.bottom)[column][k] = Resistance(checks.bottom, checks.row.bottom);
  }
  FindGoverningValues(rules, column);
}

void DrawBendingResistance(const BendingRules& rules, int column) {
  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, MessageText(rules.headingRow));
  AdvanceLines(2);
  if (CrossSectionProperties.FlippedByColumn[column] <= 1) DrawPartRows(rules, column);
  DrawGoverningLine(rules.negative ? "-M" : "+M", (ReportResistances.*rules.byColumn)[column], " kNm");
  if (rules.negative) DrawSupportNote(1052);
  LongReportPageBreak();
}

}  // namespace

void DrawPositiveBendingResistance(int column) { DrawBendingResistance(kPositive, column); }

void DrawNegativeBendingResistance(int column) { DrawBendingResistance(kNegative, column); }

void FormBendingResistances(int column) {
  FormRuleResistances(kPositive, column);
  FormRuleResistances(kNegative, column);
}

#include "report/long_report_formulas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/text.h"
#include "report/formula_line.h"
#include "report/long_report_lines.h"
#include "report/page_frame.h"
#include "report/page_room.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "results/result_number_text.h"
#include "section/analysis/cross_section_properties.h"

using platform::FormatFixed;

namespace {

constexpr int kUnstressedCheckRow = 1136;

int CheckLabelRow(CheckPlace place) {
  switch (place) {
    case CheckPlace::TopEdge: return 1048;
    case CheckPlace::Centroid: return 1049;
    case CheckPlace::BottomEdge: return 1050;
  }
  return 1048;
}

std::string InequalityText(const BendingCheck& check) {
  if (check.place == CheckPlace::Centroid) return "   < f      = " + FormatFixed(check.strength, 1) + " N/mm";
  if (!check.reduced) return "   < f    = " + FormatFixed(check.strength, 1) + " N/mm";
  return "   < f    * f     = " + FormatFixed(check.strength, 1) + " * " + FormatFixed(check.factor, 3) + " = " +
         FormatFixed(check.strength * check.factor, 1) + " N/mm";
}

// A place without stress (a part's centroid on the zero line) limits
// nothing: no resistance follows it. "-> " and the words that say so, at x
// or further left, within the frame and clear of the text before them,
// which ends at `before`.
FormulaText UnstressedWords(double x, double before) {
  const std::string words = "-> " + MessageText(kUnstressedCheckRow);
  return {ReportState.Fonts.Normal, PlaceText(x, ReportTextWidth(ReportState.Fonts.Normal, words), before, kFrameRight),
          words, {}};
}

// "= 0 N/mm²", the stress that such a place has.
FormulaText NoStress(double x, const std::string& lead) {
  const std::string zero = lead + "= 0 N/mm";
  return {ReportState.Fonts.Normal, x, zero, {Exponent("2", zero.size())}};
}

}  // namespace

void DrawReferenceStressLine(const std::string& label, const std::string& prefix, double value,
                             const std::string& stressIndex, float advance) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const double y = ReportState.CursorY;
  // σ at 13.7 cm, left of 14 cm so that a negative stress of two digits
  // with its "N/mm²" ends within the header rule, its formula 0.6 cm after
  // it; a larger stress further left.
  constexpr double kSymbolX = 13.7;
  std::optional<LaidOutFormula> line;
  const auto width = [&](const std::string& number) {
    const std::string head = prefix + number + " * 10";
    const std::string text = head + "   * M     N/mm";
    line.emplace(std::vector<FormulaText>{
        {f.Symbol, kSymbolX, "s", {{f.Index, stressIndex, 1}}},
        {f.Normal, kSymbolX + 0.6, text,
         {Exponent("-6", head.size()), {f.Index, "Rk", (head + "   * M").size()}, Exponent("2", text.size())}}});
    return line->End() - kSymbolX;
  };
  const PlacedLine placed = PlaceLine(kSymbolX, 4.5 + ReportTextWidth(f.Normal, label), kFrameRight,
                                      ShownNumber(value, 3), {value, 3, ""}, width);
  DrawReportText(f.Normal, 4.5, y, label);
  DrawLaidOutFormulas(y, {{&*line, placed.x - kSymbolX}});
  AdvanceLines(advance);
}

std::string NormalStressIndex(double stress) { return stress < 0 ? "c,0,k" : "t,0,k"; }

double BendingResistance(double strength, double stressPerUnit, bool negative) {
  const double resistance = Quotient(strength, std::fabs(stressPerUnit));
  return negative ? -resistance : resistance;
}

void DrawBendingCheckLine(const BendingCheck& check) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const double y = ReportState.CursorY;
  const std::string inequality = InequalityText(check);
  const std::string result = check.negative ? "-> -M" : "-> +M";
  DrawReportText(f.Normal, 5.0, y, MessageText(CheckLabelRow(check.place)) + ": ");
  const std::string bars = check.place == CheckPlace::Centroid ? "|s       |" : "|s     |";
  if (!std::isfinite(check.resistance)) {
    const LaidOutFormula stress({{f.Symbol, 8.0, bars, {{f.Index, check.stressIndex, 2}}}, NoStress(9.0, "   ")});
    const LaidOutFormula words({UnstressedWords(15.6, stress.End())});
    DrawLaidOutFormulas(y, {{&stress, 0}, {&words, 0}});
    AdvanceLines(1.5);
    return;
  }
  std::vector<TextIndex> inequalityIndices = {{f.Index, check.stressIndex, std::string("   < f").size()},
                                              Exponent("2", inequality.size())};
  if (check.reduced && check.place != CheckPlace::Centroid)
    inequalityIndices.push_back(
        {f.Index, check.place == CheckPlace::TopEdge ? "KZ,o" : "KZ,u", std::string("   < f    * f").size()});
  const LaidOutFormula stressLine({{f.Symbol, 8.0, bars, {{f.Index, check.stressIndex, 2}}},  // after "|s"
                                   {f.Normal, 9.0, inequality, inequalityIndices}});
  // A step left of 16 cm, and further left where a resistance of five digits
  // would run past the header rule; right of a long inequality (a reduced
  // strength), and shorter where the room between them is too narrow.
  constexpr double kResultX = 15.6;
  std::optional<LaidOutFormula> resultLine;
  const auto width = [&](const std::string& number) {
    resultLine.emplace(std::vector<FormulaText>{
        {f.Normal, kResultX, result + "   = " + number + " kNm", {{f.Index, "Rk", result.size()}}}});
    return resultLine->End() - kResultX;
  };
  const PlacedLine placed = PlaceLine(kResultX, stressLine.End(), kFrameRight, ShownNumber(check.resistance, 2),
                                      {check.resistance, 2, ""}, width);
  DrawLaidOutFormulas(y, {{&stressLine, 0}, {&*resultLine, placed.x - kResultX}});
  AdvanceLines(1.5);
}

void DrawShearStressLine(const std::string& tauIndex, const std::string& sGap, const std::string& sIndex,
                         const std::string& denominator, double coefficient) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const double y = ReportState.CursorY;
  const std::string withS = "= S";
  const std::string withE = withS + sGap + "* E";
  const std::string withV = withE + "       * V";
  const std::string withEI = withV + "   / (EI";
  const std::string head = withEI + "     * " + denominator + ") = " + FormatFixed(coefficient, 4) + " * 10";
  const std::string text = head + "   * V    N/mm";
  DrawFormulaTexts(y, {{f.Symbol, 5.0, "t", {{f.Index, tauIndex, 1}}},
                       {f.Normal, 5.6, text,
                        {{f.Index, sIndex, withS.size()},
                         {f.Index, "0,mean", withE.size()},
                         {f.Index, "Rk", withV.size()},
                         {f.Index, "ef", withEI.size()},
                         Exponent("-3", head.size()),
                         {f.Index, "Rk", (head + "   * V").size()},
                         Exponent("2", text.size())}}});
  AdvanceLines(2);
}

void DrawShearCheckLine(const std::string& tauIndex, const std::string& strengthPrefix,
                        const std::string& strengthIndex, double strength, double resistance) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const double y = ReportState.CursorY;
  const std::string text = strengthPrefix + "    = " + FormatFixed(strength, 1) + " N/mm";
  const std::string result = "-> V";
  if (!std::isfinite(resistance)) {
    const LaidOutFormula stress({{f.Symbol, 5.0, "t", {{f.Index, tauIndex, 1}}}, NoStress(5.6, "")});
    const LaidOutFormula words({UnstressedWords(16.0, stress.End())});
    DrawLaidOutFormulas(y, {{&stress, 0}, {&words, 0}});
    AdvanceLines(2);
    return;
  }
  const LaidOutFormula strengthLine({{f.Symbol, 5.0, "t", {{f.Index, tauIndex, 1}}},
                                     {f.Normal, 5.6, text,
                                      {{f.Index, strengthIndex, strengthPrefix.size()}, Exponent("2", text.size())}}});
  // "-> V" at 16 cm, or further left where a large resistance would run
  // past the header rule.
  constexpr double kResultX = 16.0;
  std::optional<LaidOutFormula> resultLine;
  const auto width = [&](const std::string& number) {
    resultLine.emplace(std::vector<FormulaText>{
        {f.Normal, kResultX, result + "   = " + number + " kN", {{f.Index, "Rk", result.size()}}}});
    return resultLine->End() - kResultX;
  };
  const PlacedLine placed = PlaceLine(kResultX, strengthLine.End(), kFrameRight, FormatFixed(resistance, 2),
                                      {resistance, 2, ""}, width);
  DrawLaidOutFormulas(y, {{&strengthLine, 0}, {&*resultLine, placed.x - kResultX}});
  AdvanceLines(2);
}

void DrawJointValueLines(double weightedStaticMoment, double modulus, int width) {
  DrawValueLine(5.0, MessageText(1065), 15.0, "S  = " + FormatFixed(weightedStaticMoment / modulus, 0) + " mm", 1, "F",
                "3", 1.5);
  DrawValueLine(5.0, MessageText(1066), 15.0, "E       = " + FormatFixed(modulus, 0) + " N/mm", 1, "0,mean", "2", 1.5);
  DrawValueLine(5.0, MessageText(1067), 15.0, "b = " + FormatFixed(width, 0) + " mm", 0, "", "", 2);
}

void DrawShearHeading(int openingRow) {
  constexpr float kAfterEachLine = 2;
  LongReportPageBreakBefore({kAfterEachLine, kAfterEachLine});
  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY, MessageText(1055));
  AdvanceLines(kAfterEachLine);
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, MessageText(openingRow));
  AdvanceLines(kAfterEachLine);
  LongReportPageBreak();
}

void DrawJointHeading(int joint) {
  DrawReportText(ReportState.Fonts.Heading, 4.5, ReportState.CursorY,
                 Numbered(1063, joint + 1) + ", " + std::to_string(joint));
  AdvanceLines(1.5);
}

bool DrawBlockJointNote(int joint) {
  if (CrossSectionProperties.JointIsBlockJoint[joint] != kBlockJointMark) return false;
  DrawReportText(ReportState.Fonts.Index, 5.0, ReportState.CursorY, MessageText(1071));
  AdvanceLines(1.5);
  return true;
}

#include "report/long_report_part_blocks.h"

#include <string>

#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/long_report_lines.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "results/result_number_text.h"
#include "section/analysis/gamma_method.h"

using platform::FormatFixed;

namespace {

constexpr double kLabelX = 4.5;
constexpr double kValueX = 15.0;
constexpr double kSymbolX = 4.5;
constexpr double kMainX = 4.8;

// Cross layer printed after part i (1 or 2): its entry in the per-column
// arrays, which the analysis fills in the column's own orientation, as the
// parts are printed, and its number L in the symbols (1 or 3).
struct CrossLayerChoice {
  int entry = 1;
  int label = 1;
};
CrossLayerChoice CrossLayerOfPart(int part) {
  CrossLayerChoice choice;
  choice.entry = part;
  choice.label = part == 1 ? 1 : 3;
  return choice;
}

// K of part i (1 or 3) from the cross layer the block above prints for it,
// as the analysis forms it for that column.
float SlipModulusOfPart(const PartTables& tables, int column, int part) {
  const int c = part == 1 ? 1 : 2;
  return SlipModulusOf(tables.rollingShearModulus[column][c], tables.minContactJoint[column][c],
                       tables.crossLayerShare[column][c], tables.crossLayerThickness[column][c]);
}

std::string Labelled(int row, int part) { return MessageText(row) + " " + std::to_string(part) + ":"; }

void DrawCrossLayerLines(const PartTables& tables, int column, int part) {
  const CrossLayerChoice layer = CrossLayerOfPart(part);
  ReportState.CrossLayerLabel = layer.label;
  const std::string label = std::to_string(layer.label);
  const int k = layer.entry;
  DrawValueLine(kLabelX, Labelled(1027, part), kValueX,
                "G          = " + FormatFixed(tables.rollingShearModulus[column][k], 0) + " N/mm", 1,
                "R,mean," + label, "2", 1.5);
  DrawValueLine(kLabelX, Labelled(1028, part), kValueX,
                "b      = " + FormatFixed(tables.minContactJoint[column][k], 0) + " mm", 1, "QL," + label, "", 1.5);
  DrawValueLine(kLabelX, Labelled(1029, part), kValueX,
                "f      = " + FormatFixed(tables.crossLayerShare[column][k] * 100.0, 0) + " %", 1, "QL," + label, "",
                1.5);
  DrawValueLine(kLabelX, Labelled(1030, part), kValueX,
                "d      = " + FormatFixed(tables.crossLayerThickness[column][k], 1) + " mm", 1, "QL," + label, "", 2);
}

// The part's number as the index of the symbol, the rule's gap after it.
TextIndex SymbolIndex(const std::string& symbol, const std::string& index) {
  return {ReportState.Fonts.Index, index, symbol.size()};
}

void DrawSlipModulusLine(const PartTables& tables, int column, int part) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const std::string i = std::to_string(part);
  ReportState.SlipModulusText =
      FormatFixed(SlipModulusOfPart(tables, column, part), 0) + " N/mm";
  const std::string g = "  = G";
  const std::string b = g + "         * b";
  const std::string share = b + "     * f";
  const std::string d = share + "     / d";
  const std::string text = d + "      = " + ReportState.SlipModulusText;
  DrawFormulaTexts(ReportState.CursorY, {{f.Normal, kSymbolX, "K", {SymbolIndex("K", i)}},
                                         {f.Normal, kMainX, text,
                                          {Exponent("2", text.size()),
                                           {f.Index, "R,mean," + i, g.size()},
                                           {f.Index, "QL," + i, b.size()},
                                           {f.Index, "QL," + i, share.size()},
                                           {f.Index, "QL," + i, d.size()}}}});
  AdvanceLines(2);
}

void DrawGammaLine(const PartTables& tables, int column, int part) {
  const ReportFontsRecord& f = ReportState.Fonts;
  const std::string i = std::to_string(part);
  const std::string pi = "  = 1 / (1 + pi";
  const std::string e = pi + "  * E";
  const std::string a = e + "         * A";
  const std::string k = a + "     / (K";
  const std::string l = k + "  * l";
  const std::string text = l + "    )) = " + FormatFixed(tables.gamma[column][part], 3);
  DrawFormulaTexts(ReportState.CursorY, {{f.Symbol, kSymbolX, "g", {SymbolIndex("g", i)}},
                                         {f.Normal, kMainX, text,
                                          {Exponent("2", pi.size()),
                                           {f.Index, "0,mean," + i, e.size()},
                                           {f.Index, "TQ," + i, a.size()},
                                           {f.Index, i, k.size()},
                                           {f.Index, "ef", l.size()},
                                           Exponent("2", l.size())}}});
  AdvanceLines(2);
}

// The middle part is the reference part of the gamma method.
void DrawReferenceGammaLine() {
  const ReportFontsRecord& f = ReportState.Fonts;
  DrawFormulaTexts(ReportState.CursorY,
                   {{f.Symbol, kSymbolX, "g", {SymbolIndex("g", "2")}}, {f.Normal, kMainX, "  = 1", {}}});
  AdvanceLines(2);
}

// The note of the chosen norm in the Small font; nothing without a norm.
void DrawNormNote(int dinRow, int enRow) {
  int row = 0;
  if (platform::GetState(kMainWindow, kNormDinOption) == 1) row = dinRow;
  else if (platform::GetState(kMainWindow, kNormEnOption) == 1) row = enRow;
  if (row == 0) return;
  DrawReportText(ReportState.Fonts.Small, kLabelX, ReportState.CursorY, MessageText(row));
  AdvanceLines(2);
}

// Both analysis records name their part tables alike.
template <typename Record>
PartTables TablesOf(const Record& p) {
  return {p.PartCount,         p.FlippedByColumn,         p.PartHeight,          p.PartArea,
          p.PartModulus,       p.PartRollingShearModulus, p.PartMinContactJoint, p.PartCrossLayerShare,
          p.PartCrossLayerThickness, p.PartGamma,         p.PartCentroid,        p.PartInertia,
          p.PartNeutralAxisOffset};
}

}  // namespace

PartTables LoadBearingTables() { return TablesOf(CrossSectionProperties); }

PartTables FirstPassTables() { return TablesOf(CrossSectionFirstPass); }

void DrawPartGeometryBlock(const PartTables& tables, int column) {
  for (int part = 1; part <= tables.partCount; ++part) {
    const std::string i = std::to_string(part);
    DrawValueLine(kLabelX, Labelled(1024, part), kValueX,
                  "h      = " + FormatFixed(tables.height[column][part], 1) + " mm", 1, "TQ," + i, "", 1.5);
    DrawValueLine(kLabelX, Labelled(1025, part), kValueX,
                  "A      = " + FormatFixed(tables.area[column][part], 0) + " mm", 1, "TQ," + i, "2", 1.5);
    DrawValueLine(kLabelX, Labelled(1026, part), kValueX,
                  "E          = " + FormatFixed(tables.modulus[column][part], 0) + " N/mm", 1, "0,mean," + i, "2",
                  2);
    if (part < tables.partCount) DrawCrossLayerLines(tables, column, part);
    LongReportPageBreak();
  }
}

void DrawPartGammaBlock(const PartTables& tables, int column) {
  for (int part = 1; part <= tables.partCount; ++part) {
    if (part == 2) {
      DrawReferenceGammaLine();
    } else {
      DrawSlipModulusLine(tables, column, part);
      DrawGammaLine(tables, column, part);
    }
    LongReportPageBreak();
  }
}

void DrawPartCentroidBlock(const PartTables& tables, int column) {
  for (int part = 1; part <= tables.partCount; ++part) {
    const std::string i = std::to_string(part);
    DrawValueLine(kLabelX, Numbered(1031, part), kValueX,
                  "z  = " + FormatFixed(tables.centroid[column][part], 1) + " mm", 1, i, "", 1.5);
    DrawValueLine(kLabelX, Numbered(1032, part), kValueX,
                  "I    = " + FormatFixed(tables.inertia[column][part], 0) + " mm", 1, "y," + i, "4", 1.5);
    DrawValueLine(kLabelX, Numbered(1033, part), kValueX,
                  "a  = " + ShownNumber(tables.neutralAxisOffset[column][part], 1) + " mm", 1, i, "", 2);
    // The last part keeps the effective stiffness that these values give.
    if (part < tables.partCount) LongReportPageBreak();
  }
}

void DrawStiffnessLines(double stiffness, bool serviceability) {
  DrawNormNote(1035, 1102);
  const std::string value = FormatFixed(stiffness / 1.0e9, 2) + " kNm";
  if (serviceability)
    DrawValueLine(kLabelX, MessageText(1034), kValueX, "EI       = " + value, 2, "ef,ser", "2", 2);
  else
    DrawValueLine(kLabelX, MessageText(1034), kValueX, "EI     = " + value, 2, "ef", "2", 2);
  DrawNormNote(1036, 1103);
}

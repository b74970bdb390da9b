#include "report/design_forces_section.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "analysis/design_combinations.h"
#include "analysis/design_results.h"
#include "catalogue/current_element.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_section_steps.h"
#include "report/report_state.h"
#include "report/page_room.h"
#include "report/result_rows.h"
#include "results/result_number_text.h"

namespace {

// The loads of each combination, its leading variable load first.
const std::array<const char*, 6> kShortNames = {"", "g", "g+s", "g+q", "g+s+q", "g+q+s"};

struct ForceTable {
  int subHeadingRow;
  int fieldRow;
  int supportsRow;
  const char* coldHead;  // the symbol, blanks that leave room for its index, the unit
  const char* fireHead;
  const char* symbol;
  int combinationHeadRow;  // 0: the literal "LFK" in every language
  int coldIndexRow;
  int fireIndexRow;
  int leftCantileverRow;
  int rightCantileverRow;
  const std::array<float, 7>& values;
  const std::array<std::uint8_t, 7>& combinations;
  double divisor;  // N·mm to kNm, N to kN
  int advanceAfterRows;
  int footerPrintRow;  // 0: no page-break check, the closing notes follow with the table
  int footerPreviewRow;
};

void RebuildCombinationArrays() {
  ReportState.CombinationKmod = {};
  ReportState.CombinationShortName = {};
  for (int k = kFirstCombination; k <= kLastCombination; ++k) {
    ReportState.CombinationKmod[k] = DesignFactors.KmodOfCombination[k];
    ReportState.CombinationShortName[k] = kShortNames[k];
  }
}

// The heads' right end in cm; 0 with the field and support heads only.
double DrawTableHeads(const ForceTable& t) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const auto& message = TextTables.Message;
  const float y = ReportState.CursorY;
  DrawReportText(fonts.Normal, 4.5, y, message[t.fieldRow]);
  DrawReportText(7.1, y, message[t.supportsRow]);
  if (!ColdDesign() && !FireDesign()) return 0;
  const std::string combinationHead = t.combinationHeadRow == 0 ? "LFK" : message[t.combinationHeadRow];
  const std::size_t symbol = std::string(t.symbol).size();
  const std::string fireFactors = "k  ·k";
  if (ColdDesign())
    return DrawFormulaTexts(y, {{fonts.Normal, 9.2, t.coldHead, {{fonts.Index, message[t.coldIndexRow], symbol}}},
                                {fonts.Normal, 12.8, combinationHead, {}},
                                {fonts.Normal, 15.0, "k", {{fonts.Index, "mod", 1}}}});
  return DrawFormulaTexts(y, {{fonts.Normal, 9.2, t.fireHead, {{fonts.Index, message[t.fireIndexRow], symbol}}},
                              {fonts.Normal, 12.8, combinationHead, {}},
                              {fonts.Normal, 14.8, fireFactors,
                               {{fonts.Index, "fi", 1}, {fonts.Index, "mod", fireFactors.size()}}}});
}

// The design force itself: the stored value is scaled by gamma_M / kmod of
// its combination, so it is divided by the one and multiplied by the other.
void DrawElementRow(const ForceTable& t, int e) {
  const float y = ReportState.CursorY;
  DrawElementLabel(e, t.leftCantileverRow, t.rightCantileverRow);
  DrawReportText(7.5, y, SupportsOfElement(e));
  const int k = t.combinations[e];
  if (k < kFirstCombination || k > kLastCombination) return;
  const double kmod = ReportState.CombinationKmod[k];
  const double value = double(t.values[e]) / t.divisor / DesignFactors.GammaM * kmod;
  DrawReportText(10.0, y, ShownNumber(value, 2));
  DrawReportText(12.8, y, ReportState.CombinationShortName[k]);
  if (ColdDesign())
    DrawReportText(15.0, y, platform::FormatFixed(kmod, 2));
  else
    DrawReportText(14.7, y, platform::FormatFixed(kmod, 2) + "·1.00");
}

void DrawForceTable(const ForceTable& t) {
  const float step = ReportState.LineStep;
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, TextTables.Message[t.subHeadingRow]);
  ReportState.CursorY += 2 * step;
  DrawHeadRule(11.6, DrawTableHeads(t));
  ReportState.CursorY += 2 * step;
  if (ColdDesign() || FireDesign()) {
    for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
      if (!ElementIsListed(e)) continue;
      DrawElementRow(t, e);
      ReportState.CursorY += step;
    }
  }
  ReportState.CursorY += float(t.advanceAfterRows) * step;
  if (t.footerPrintRow != 0) CheckPageBreak(0, t.footerPrintRow, t.footerPreviewRow);
}

void DrawClosingNotes() {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const auto& message = TextTables.Message;
  const float step = ReportState.LineStep;
  const double indent = 0.8 * ReportTextWidth(fonts.Normal, message[746]);
  DrawReportText(fonts.Small, 4.5, ReportState.CursorY,
                 message[748] + std::to_string(platform::NearestInt(CurrentElement.WidthCm * 10.0)) + " mm.");
  ReportState.CursorY += step;
  if (ColdDesign()) {
    // The second row under the text after "ANMERKUNG: "; words that would
    // pass the header rule begin the row below.
    const std::vector<NoteLine> lines = NoteLines(fonts.Small, 4.5, 4.5 + indent, {message[749], message[750]});
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (i > 0) ReportState.CursorY += step;
      DrawReportText(fonts.Small, lines[i].x, ReportState.CursorY, lines[i].text);
    }
  }
  ReportState.CursorY += 2 * step;
  CheckPageBreak(0, 751, 752);
}

}  // namespace

void DrawDesignForcesSection() {
  RebuildCombinationArrays();
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, TextTables.Message[719]);
  ReportState.CursorY += 2 * ReportState.LineStep;
  const UtilisationSummaryRecord& u = UtilisationSummary;
  const ForceTable tables[] = {
      {720, 721, 722, "+M         [kNm]", "+M           [kNm]", "+M", 723, 724, 1111, 725, 726, u.ElementMomentPos,
       u.ElementCombinationMomentPos, 1000000.0, 2, 727, 728},
      {729, 730, 731, "-M         [kNm]", "-M           [kNm]", "-M", 732, 733, 1112, 734, 735, u.ElementMomentNeg,
       u.ElementCombinationMomentNeg, 1000000.0, 2, 736, 737},
      // The closing notes stand under the shear table: no check between them.
      {738, 739, 740, "V         [kN]", "V           [kN]", "V", 0, 741, 1113, 742, 743, u.ElementShear,
       u.ElementCombinationShear, 1000.0, 1, 0, 0},
  };
  for (const ForceTable& t : tables) DrawForceTable(t);
  DrawClosingNotes();
}

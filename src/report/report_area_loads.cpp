#include "report/report_area_loads.h"

#include <string>

#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_load_values.h"
#include "report/report_state.h"
#include "results/result_number_text.h"
#include "section/model/cross_section_model.h"

namespace {

constexpr int kAreaLoadsRow = 683;
constexpr int kSelfWeightRow = 684;
constexpr int kElementIndexRow = 685;
constexpr int kFillRow = 686;
constexpr int kFillIndexRow = 687;
constexpr int kFillOffRows[] = {688, 689};
constexpr int kNoCavityRows[] = {690, 691};
constexpr int kDensityRow = 966;
constexpr int kFactorsRow = 963;
constexpr int kImposedFactorsRow = 964;
constexpr int kSnowFactorsRow = 965;
constexpr int kFooterPrintRow = 692;
constexpr int kFooterPreviewRow = 693;

constexpr double kValueX = 10.5;
constexpr char kValueHead[] = "g          = ";  // blanks for the subscript

// "g_index = value kN/m²" at the value column of the current line.
void DrawAreaLoadValue(const std::string& index, double value) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const std::string text = kValueHead + ShownNumber(value, 2) + " kN/m";
  DrawIndexedText(fonts.Normal, kValueX, ReportState.CursorY, text,
                  {{fonts.Index, index, 1}, Exponent("2", text.size())});
}

void DrawLabelled(int labelRow, int textRow) {
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, TextTables.Message[labelRow]);
  DrawReportText(kValueX, ReportState.CursorY, TextTables.Message[textRow]);
}

// Exactly one line, the cursor left on it.
void DrawFillLine() {
  if (CrossSectionModel.FillArea <= 0) {
    DrawLabelled(kNoCavityRows[0], kNoCavityRows[1]);
  } else if (platform::GetState(kMainWindow, kFillCheck) != 1) {
    DrawLabelled(kFillOffRows[0], kFillOffRows[1]);
  } else {
    DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, TextTables.Message[kFillRow]);
    DrawAreaLoadValue(TextTables.Message[kFillIndexRow], AreaLoadOfLine(LoadInput.FillLoad));
    DrawReportText(ReportState.Fonts.Normal, 14.25, ReportState.CursorY,
                   TextTables.Message[kDensityRow] + std::to_string(platform::NearestInt(LoadInput.FillDensity)) +
                       " kg/m³)");
  }
}

// "ψ0 = a / ψ2 = b" and its closing text; ψ is "y" in the Symbol font.
void DrawFactorLine(float psi0, float psi2, int closingRow) {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  constexpr double kRoom = 0.15;  // cm between an index and the "=" after it
  DrawFormulaTexts(ReportState.CursorY,
                   {{fonts.Symbol, kValueX, "y ", {{fonts.Index, "0", 1}}},
                    TextAfterLine(fonts.Normal, kRoom, "= " + ShownNumber(psi0, 2) + " / "),
                    TextAfterLine(fonts.Symbol, 0, "y ", {{fonts.Index, "2", 1}}),
                    TextAfterLine(fonts.Normal, kRoom, "= " + ShownNumber(psi2, 2)),
                    {fonts.Normal, 14.25, TextTables.Message[closingRow], {}}});
}

// Line steps of the section: before and after its heading, after the self
// weight, before each factor line, and after its last line.
constexpr float kBeforeHeading = 1;
constexpr float kAfterHeading = 2;
constexpr float kAfterSelfWeight = 1.5f;
constexpr float kBeforeFactorLine = 1.5f;
constexpr float kAfterSection = 2;

}  // namespace

void DrawAreaLoads() {
  const bool imposed = HasImposedLoad();
  const bool snow = LoadInput.SnowLoad != 0;
  // "Flächenlasten:" heads the table of loads per field as well, which
  // follows this section's page-break check: a section that would reach the
  // break line starts the next page, so that the table does not open it
  // alone.
  const float factorLines[] = {imposed ? kBeforeFactorLine : 0, snow ? kBeforeFactorLine : 0};
  if (HasFieldLoads() && ReachesBreakLine({kBeforeHeading, kAfterHeading, kAfterSelfWeight, factorLines[0],
                                           factorLines[1], kAfterSection}))
    BreakPage(kFooterPrintRow, kFooterPreviewRow);
  AdvanceLines(kBeforeHeading);
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, TextTables.Message[kAreaLoadsRow]);
  AdvanceLines(kAfterHeading);
  DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY, TextTables.Message[kSelfWeightRow]);
  DrawAreaLoadValue(TextTables.Message[kElementIndexRow], CurrentElement.SelfWeightArea);
  AdvanceLines(kAfterSelfWeight);
  DrawFillLine();
  // The label stands on the first factor line.
  if (imposed || snow)
    DrawReportText(ReportState.Fonts.Normal, 4.5, ReportState.CursorY + kBeforeFactorLine * ReportState.LineStep,
                   TextTables.Message[kFactorsRow]);
  if (imposed) {
    AdvanceLines(kBeforeFactorLine);
    DrawFactorLine(LoadInput.ImposedPsi0, LoadInput.ImposedPsi2, kImposedFactorsRow);
  }
  if (snow) {
    AdvanceLines(kBeforeFactorLine);
    DrawFactorLine(LoadInput.SnowPsi0, LoadInput.SnowPsi2, kSnowFactorsRow);
  }
  AdvanceLines(kAfterSection);
  CheckPageBreak(0, kFooterPrintRow, kFooterPreviewRow);
}

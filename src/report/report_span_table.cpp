#include "report/report_span_table.h"

#include <string>

#include "analysis/beam_model.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "input/design_input.h"
#include "platform/drawing.h"
#include "platform/images.h"
#include "report/formula_line.h"
#include "report/page_frame.h"
#include "report/page_room.h"
#include "report/report_drawing.h"
#include "report/report_section_steps.h"
#include "report/report_state.h"
#include "report/result_rows.h"
#include "results/result_number_text.h"

namespace {

constexpr int kSystemRow = 956;
constexpr int kValuesRow = 669;
constexpr int kSpanRow = 670;
constexpr int kLeftCantileverRow = 671;
constexpr int kRightCantileverRow = 672;
constexpr int kFooterPrintRow = 673;
constexpr int kFooterPreviewRow = 674;

constexpr double kStiffnessX = 17.0;
constexpr double kStiffnessValueX = 17.5;
constexpr double kShearX = 15.0;

void DrawHeadRow() {
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const double y = ReportState.CursorY;
  DrawReportText(fonts.Normal, 4.5, y, TextTables.Message[kSpanRow]);
  DrawReportText(7.5, y, "l [m]");
  if (ReportState.FireClassIndex < 0) return;
  // "EI_ef,ser [kNm²]": blanks for the index after "EI" and for the exponent.
  const std::string symbol = "EI";
  const std::string unit = symbol + "       [kNm";
  DrawIndexedText(fonts.Normal, kStiffnessX, y, unit + "  ]",
                  {{fonts.Index, "ef,ser", symbol.size()}, Exponent("2", unit.size())});
  DrawResistanceHeads();
}

// The stiffness at 17.5 cm. A very stiff section's moves left to end within
// the frame, as far as the shear resistance before it allows, and is
// written shorter beyond.
void DrawStiffness(double y, const std::string& shear, double stiffness) {
  const platform::FontHandle font = ReportState.Fonts.Normal;
  const PlacedLine placed =
      PlaceLine(kStiffnessValueX, kShearX + ReportTextWidth(font, shear), kFrameRight, ShownNumber(stiffness, 2),
                {stiffness, 2, ""}, [&](const std::string& number) { return ReportTextWidth(font, number); });
  DrawReportText(placed.x, y, placed.number);
}

// Resistances in kNm and kN, the stiffness in kNm².
void DrawElementRow(int e) {
  const double y = ReportState.CursorY;
  DrawElementLabel(e, kLeftCantileverRow, kRightCantileverRow);
  DrawReportText(7.5, y, ShownNumber(StaticSystem.Length[e] / 1000.0, 2));
  DrawReportText(10.0, y, ShownNumber(BeamModel.MomentResistancePos[e] / 1e6, 2));
  DrawReportText(12.5, y, ShownNumber(BeamModel.MomentResistanceNeg[e] / 1e6, 2));
  const std::string shear = ShownNumber(BeamModel.ShearResistance[e] / 1000.0, 2);
  DrawReportText(kShearX, y, shear);
  DrawStiffness(y, shear, BeamModel.BendingStiffness[e] / 1e9);
}

}  // namespace

void DrawSystemAndSpanTable() {
  DrawReportText(2.0, ReportState.CursorY, TextTables.Message[kSystemRow]);
  AdvanceLines(1);
  DrawReportPicture(platform::GetImageHandle(kSystemSketchImage), 2.0, ReportState.CursorY, 17.0, 6.902);
  ReportState.CursorY += 7.0f;
  AdvanceLines(1);
  DrawReportText(ReportState.Fonts.Heading, 2.0, ReportState.CursorY, TextTables.Message[kValuesRow]);
  AdvanceLines(2);
  DrawHeadRow();
  DrawReportRule(4.4, ReportState.CursorY + 0.5, 15.1);
  AdvanceLines(2);
  platform::SetDrawFont(ReportState.Fonts.Normal);
  for (int e = kLeftCantilever; e <= kRightCantilever; ++e) {
    if (!ElementIsListed(e)) continue;
    DrawElementRow(e);
    AdvanceLines(1);
  }
  CheckPageBreak(0, kFooterPrintRow, kFooterPreviewRow);
}

#include "report/report_support_table.h"

#include <string>
#include <vector>

#include "analysis/beam_model.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_section_steps.h"
#include "report/report_state.h"
#include "report/page_room.h"
#include "results/result_number_text.h"

namespace {

constexpr int kSupportRow = 675;
constexpr int kNoteWordRow = 676;  // "ANMERKUNG: ", measured for the indent
constexpr int kDinNoteRows[] = {677, 678};
constexpr int kEnNoteRows[] = {679, 680};
constexpr int kFooterPrintRow = 681;
constexpr int kFooterPreviewRow = 682;

bool IsOn(int control) { return platform::GetState(kMainWindow, control) == 1; }

// A single span without cantilevers has no support worth a line.
bool HasSupportTable() {
  return platform::GetState(kMainWindow, kSpanCountCombo) != 0 || IsOn(kLeftCantileverCheck) ||
         IsOn(kRightCantileverCheck);
}

std::string SupportLetter(int k) { return std::string(1, char('a' + k)); }

// Support k = 0 .. span count, "a" at the left end of span 1.
void DrawSupportTable() {
  AdvanceLines(1);
  DrawReportText(ReportState.Fonts.Normal, 4.6, ReportState.CursorY, TextTables.Message[kSupportRow]);
  DrawHeadRule(11.6, DrawResistanceHeads());
  AdvanceLines(2);
  const int lastSupport = int(StaticSystem.SpanCount);
  for (int k = 0; k <= lastSupport; ++k) {
    const double y = ReportState.CursorY;
    DrawReportText(ReportState.Fonts.Normal, 5.0, y, SupportLetter(k));
    DrawReportText(10.0, y, ShownNumber(BeamModel.ReportResistance[3 * k] / 1e6, 2));
    DrawReportText(12.5, y, ShownNumber(BeamModel.ReportResistance[3 * k + 1] / 1e6, 2));
    DrawReportText(15.0, y, ShownNumber(BeamModel.ReportResistance[3 * k + 2] / 1000.0, 2));
    AdvanceLines(1);
  }
  ReportState.LastSupportLetter = SupportLetter(lastSupport);
}

void DrawFingerJointNote() {
  AdvanceLines(1);
  const int* rows = nullptr;
  if (IsOn(kNormDinOption))
    rows = kDinNoteRows;
  else if (IsOn(kNormEnOption))
    rows = kEnNoteRows;
  else
    return;
  // The second line starts under the text after "ANMERKUNG: "; words that
  // would pass the header rule begin the line below.
  const double indent = 0.8 * ReportTextWidth(ReportState.Fonts.Normal, TextTables.Message[kNoteWordRow]);
  const platform::FontHandle font = ReportState.Fonts.Small;
  for (const NoteLine& line :
       NoteLines(font, 4.5, 4.5 + indent, {TextTables.Message[rows[0]], TextTables.Message[rows[1]]})) {
    DrawReportText(font, line.x, ReportState.CursorY, line.text);
    AdvanceLines(1);
  }
}

}  // namespace

void DrawSupportResistances() {
  if (HasSupportTable()) DrawSupportTable();
  DrawFingerJointNote();
  CheckPageBreak(0, kFooterPrintRow, kFooterPreviewRow);
}

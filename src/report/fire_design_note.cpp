#include "report/fire_design_note.h"

#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "report/report_drawing.h"
#include "report/report_state.h"
#include "report/result_rows.h"

void DrawFireDesignNote() {
  if (!FireDesign()) return;
  const ReportFontsRecord& fonts = ReportState.Fonts;
  const auto& message = TextTables.Message;
  const float step = ReportState.LineStep;
  DrawReportText(fonts.Heading, 2.0, ReportState.CursorY, message[1116]);
  ReportState.CursorY += 2 * step;
  DrawReportText(fonts.Normal, 4.5, ReportState.CursorY,
                 message[1117] + platform::GetText(kMainWindow, kFireClassCombo) + " " + message[1123]);
  ReportState.CursorY += step;
  DrawReportText(4.5, ReportState.CursorY, message[1118]);
  ReportState.CursorY += step;
  DrawReportText(4.5, ReportState.CursorY, message[1119]);
  ReportState.CursorY += step;
  DrawReportText(fonts.Heading, 4.5, ReportState.CursorY, message[1120]);
  ReportState.CursorY += step;
}

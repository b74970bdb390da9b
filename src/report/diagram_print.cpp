#include "report/diagram_print.h"

#include <string>

#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/picture_numbers.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/design_input.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "platform/images.h"
#include "platform/printing.h"
#include "report/page_frame.h"
#include "report/report_drawing.h"
#include "report/report_fonts.h"
#include "report/report_print_job.h"
#include "report/report_state.h"
#include "report/page_room.h"

namespace {

// The file's and the element's names, after their labels at 1.8 cm.
constexpr double kValueX = 4.8;

// The element as chosen, joined with one blank before the height.
std::string ElementText() {
  return platform::GetText(kMainWindow, kElementModelCombo) + ElementSelection.LayerPart +
         ElementSelection.ProfilePart + ElementSelection.SurfacePart + " " +
         platform::GetText(kMainWindow, kElementHeightCombo);
}

void DrawDiagramPage() {
  ReportState.OutputMode = kPrintMode;
  ReportState.Page = 1;
  platform::SetTextBackground(true);
  DrawPageHeader();
  DrawReportText(ReportState.Fonts.Normal, 1.8, 3.0, TextTables.Message[961]);
  // A long file name is shortened in its middle to end within the rule.
  DrawReportText(kValueX, 3.0,
                 NameWithin(ReportState.Fonts.Normal, "", ProjectState.FileTitle, kFrameRight - kValueX));
  DrawReportText(1.8, 3.6, TextTables.Message[962]);
  DrawReportText(kValueX, 3.6, ElementText());
  // Right edge at 19.3 cm, like the header rule.
  DrawReportPicture(platform::GetImageHandle(kDiagramCanvas), 1.8, 4.5, 17.5, 7.143);
}

}  // namespace

void PrintDiagram() {
  if (!platform::ChoosePrinter(ProjectState.FileTitle)) return;
  SetPrinterUnits();
  MakeReportFonts();
  if (!BeginReportPrintJob()) return;
  DrawDiagramPage();
  FinishReportPrintJob();
}

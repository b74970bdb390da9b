#include "report/report_body.h"

#include "common/main_window_controls.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/drawing.h"
#include "report/deflection_section.h"
#include "report/design_forces_section.h"
#include "report/fire_design_note.h"
#include "report/long_report_slots.h"
#include "report/page_frame.h"
#include "report/reaction_section.h"
#include "report/report_area_loads.h"
#include "report/report_field_loads.h"
#include "report/report_opening.h"
#include "report/report_point_loads.h"
#include "report/report_print_job.h"
#include "report/report_span_table.h"
#include "report/report_state.h"
#include "report/report_support_table.h"
#include "report/ultimate_limit_section.h"
#include "report/vibration_section.h"

namespace {

constexpr int kLastFooterPrintRow = 794;
constexpr int kLastFooterPreviewRow = 795;

void StartReportBody() {
  ReportState.FireClassIndex = platform::GetState(kMainWindow, kFireClassCombo);
  ReportState.Page = 1;
  // Report text is opaque: each text's cells are white under its glyphs.
  platform::SetTextBackground(true);
  DrawPageHeader();
  ReportState.LineStep = 0.4f;
  ReportState.BreakY = 22;
  ReportState.CursorY = 3.0f;
}

}  // namespace

bool EndShortReport() {
  DrawPageFooter(kLastFooterPrintRow, kLastFooterPreviewRow);
  return platform::GetState(kMainWindow, kLongReportOption) == 1;
}

void DrawReportBody() {
  StartReportBody();
  DrawReportOpening();
  DrawSystemAndSpanTable();
  DrawSupportResistances();
  DrawAreaLoads();
  DrawFieldLoads();
  DrawPointLoads();
  DrawDesignForcesSection();
  DrawUltimateLimitSection();
  DrawDeflectionSection();
  DrawReactionSection();
  DrawVibrationSection();
  DrawFireDesignNote();
  if (EndShortReport()) DrawLongReport();
  if (ReportState.OutputMode == kPrintMode) FinishReportPrintJob();
}

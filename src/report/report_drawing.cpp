#include "report/report_drawing.h"

#include "platform/drawing.h"
#include "platform/text.h"
#include "report/report_state.h"

namespace {

// y cm as the target's pixel row. The preview rounds it on the sheet of all
// pages, then counts it from the top of the shown page: every pixel lands
// where it would on the whole sheet.
double TargetY(double y) {
  const double row = y * ReportState.UnitY;
  if (ReportState.OutputMode == kPrintMode) return row;
  return platform::NearestInt(row) - ReportState.PreviewTop;
}

}  // namespace

void DrawReportText(double x, double y, const std::string& text) {
  platform::DrawText(x * ReportState.UnitX, TargetY(y), text);
}

void DrawReportText(platform::FontHandle font, double x, double y, const std::string& text) {
  platform::SetDrawFont(font);
  DrawReportText(x, y, text);
}

void DrawReportRule(double x, double y, double length) {
  platform::DrawLine(x * ReportState.UnitX, TargetY(y), length * ReportState.UnitX, 0);
}

void DrawReportPicture(platform::ImageHandle image, double x, double y, double w, double h) {
  // A picture sets no pixel outside its box; one that misses the band drawn
  // is not scaled at all.
  const double top = TargetY(y);
  const double height = h * ReportState.UnitY;
  if (ReportState.OutputMode == kPreviewMode &&
      (top + platform::NearestInt(height) <= 0 || top >= ReportState.PreviewBottom - ReportState.PreviewTop))
    return;
  platform::DrawImageScaled(image, x * ReportState.UnitX, top, w * ReportState.UnitX, height);
}

double ReportTextWidth(platform::FontHandle font, const std::string& text) {
  return platform::TextWidthIn(font, text) / double(ReportState.UnitX);
}

#include "report/report_drawing.h"

#include "platform/drawing.h"
#include "report/report_state.h"

void DrawReportText(double x, double y, const std::string& text) {
  platform::DrawText(x * ReportState.UnitX, y * ReportState.UnitY, text);
}

void DrawReportText(platform::FontHandle font, double x, double y, const std::string& text) {
  platform::SetDrawFont(font);
  DrawReportText(x, y, text);
}

void DrawReportRule(double x, double y, double length) {
  platform::DrawLine(x * ReportState.UnitX, y * ReportState.UnitY, length * ReportState.UnitX, 0);
}

void DrawReportPicture(platform::ImageHandle image, double x, double y, double w, double h) {
  platform::DrawImageScaled(image, x * ReportState.UnitX, y * ReportState.UnitY, w * ReportState.UnitX,
                            h * ReportState.UnitY);
}

double ReportTextWidth(platform::FontHandle font, const std::string& text) {
  return platform::TextWidthIn(font, text) / double(ReportState.UnitX);
}

#include "platform/drawing_coordinates.h"
#include "platform/drawing_session.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

// A Symbol font shows Latin letters as Greek ones, so it draws and measures
// the mapped text.
QString ShownText(const std::string& text, bool symbolFont) {
  return ToQt(symbolFont ? SymbolToGreek(text) : text);
}

void RecordText(const DrawingSession& session, double x, double y, const std::string& text) {
  RecordedText shown;
  shown.x = PixelCoordinate(x);
  shown.y = PixelCoordinate(y);
  shown.text = text;
  shown.face = session.face;
  shown.pixelHeight = session.font.pixelSize();
  shown.bold = session.font.bold();
  shown.underline = session.font.underline();
  shown.opaque = session.opaqueText;
  CurrentRecordedPage().texts.push_back(std::move(shown));
}

}  // namespace

void SetDrawFont(FontHandle font) {
  DrawingSession* session = CurrentDrawing();
  if (!session || !FontHandleValid(font)) return;
  session->font = QtFontOfHandle(font);
  session->symbolFont = IsSymbolFontHandle(font);
  session->face = RequestedFaceOfHandle(font);
}

void DrawText(double x, double y, const std::string& text) {
  DrawingSession* session = CurrentDrawing();
  if (!session) return;
  if (session->recording) return RecordText(*session, x, y, text);
  session->painterOpaque = session->opaqueText;
  Draw(*session, TextStep{QPoint(PixelCoordinate(x), PixelCoordinate(y)), text, session->font, session->symbolFont,
                          session->color, session->opaqueText});
}

void Paint(QPainter& painter, const TextStep& step) {
  painter.setFont(step.font);
  painter.setPen(step.color);
  painter.setBackgroundMode(step.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter.setBackground(Qt::white);
  // The baseline as the device drawn on places it: a printer's metrics need
  // not match the screen's.
  const int baseline = step.topLeft.y() + QFontMetrics(step.font, painter.device()).ascent();
  painter.drawText(QPoint(step.topLeft.x(), baseline), ShownText(step.text, step.symbolFont));
}

int TextWidth(const std::string& text) {
  const DrawingSession* session = CurrentDrawing();
  return session ? DeviceMetrics(session->font).horizontalAdvance(ShownText(text, session->symbolFont)) : 0;
}

int TextHeight(const std::string&) {
  const DrawingSession* session = CurrentDrawing();
  return session ? DeviceMetrics(session->font).height() : 0;
}

int TextWidthIn(FontHandle font, const std::string& text) {
  if (!FontHandleValid(font)) return 0;
  return DeviceMetrics(QtFontOfHandle(font)).horizontalAdvance(ShownText(text, IsSymbolFontHandle(font)));
}

int TextHeightIn(FontHandle font, const std::string&) {
  return FontHandleValid(font) ? DeviceMetrics(QtFontOfHandle(font)).height() : 0;
}

}  // namespace platform

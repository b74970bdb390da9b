#include <QFontMetrics>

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

}  // namespace

void SetDrawFont(FontHandle font) {
  DrawingSession* session = CurrentDrawing();
  if (!session || !FontHandleValid(font)) return;
  session->font = QtFontOfHandle(font);
  session->symbolFont = IsSymbolFontHandle(font);
}

void DrawText(double x, double y, const std::string& text) {
  DrawingSession* session = CurrentDrawing();
  if (!session) return;
  QPainter& painter = *session->painter;
  painter.setFont(session->font);
  painter.setPen(session->color);
  painter.setBackgroundMode(session->opaqueText ? Qt::OpaqueMode : Qt::TransparentMode);
  painter.setBackground(Qt::white);
  const int baseline = PixelCoordinate(y) + QFontMetrics(session->font).ascent();
  painter.drawText(QPoint(PixelCoordinate(x), baseline), ShownText(text, session->symbolFont));
}

int TextWidth(const std::string& text) {
  const DrawingSession* session = CurrentDrawing();
  return session ? QFontMetrics(session->font).horizontalAdvance(ShownText(text, session->symbolFont)) : 0;
}

int TextHeight(const std::string&) {
  const DrawingSession* session = CurrentDrawing();
  return session ? QFontMetrics(session->font).height() : 0;
}

int TextWidthIn(FontHandle font, const std::string& text) {
  if (!FontHandleValid(font)) return 0;
  return QFontMetrics(QtFontOfHandle(font)).horizontalAdvance(ShownText(text, IsSymbolFontHandle(font)));
}

int TextHeightIn(FontHandle font, const std::string&) {
  return FontHandleValid(font) ? QFontMetrics(QtFontOfHandle(font)).height() : 0;
}

}  // namespace platform

#include "platform/drawing_session.h"

#include <algorithm>

#include "platform/qt_bridge.h"

namespace platform {
namespace {

std::unique_ptr<DrawingSession>& Session() {
  static std::unique_ptr<DrawingSession> session;
  return session;
}

// A start while another session runs fails and ends that session too, so
// that after any failed start nothing is drawn.
bool RefuseWhileActive() {
  if (!Session()) return false;
  StopDrawing();
  return true;
}

std::unique_ptr<DrawingSession> NewSession() {
  auto session = std::make_unique<DrawingSession>();
  session->font.setStyleStrategy(QFont::NoAntialias);
  return session;
}

bool Begin(QPainter& painter, std::unique_ptr<QPainter> ownPainter, std::shared_ptr<const QImage> target) {
  auto session = NewSession();
  session->painter = &painter;
  session->ownPainter = std::move(ownPainter);
  session->target = std::move(target);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  Session() = std::move(session);
  return true;
}

bool BeginOwned(QPaintDevice* device, std::shared_ptr<const QImage> target) {
  if (RefuseWhileActive() || device == nullptr) return false;
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(device)) return false;
  QPainter& borrowed = *painter;
  return Begin(borrowed, std::move(painter), std::move(target));
}

}  // namespace

DrawingSession* CurrentDrawing() { return Session().get(); }

bool BeginDrawingWith(QPainter& painter) {
  if (RefuseWhileActive() || !painter.isActive()) return false;
  return Begin(painter, nullptr, nullptr);
}

bool BeginDrawingOn(QPaintDevice* device) { return BeginOwned(device, nullptr); }

bool BeginRecordingSession() {
  if (RefuseWhileActive()) return false;
  auto session = NewSession();
  session->recording = true;
  Session() = std::move(session);
  return true;
}

QFontMetrics DeviceMetrics(const QFont& font) {
  const DrawingSession* session = CurrentDrawing();
  if (session && session->painter && session->painter->device()) return QFontMetrics(font, session->painter->device());
  return QFontMetrics(font);
}

bool StartDrawingImage(int image) {
  QImage* picture = QtImageByNumber(image);
  return BeginOwned(picture, picture ? QtImageOf(GetImageHandle(image)) : nullptr);
}

void StopDrawing() {
  std::unique_ptr<DrawingSession> session = std::move(Session());
  if (session && session->ownPainter) session->ownPainter->end();
}

bool DrawingActive() { return Session() != nullptr; }

void SetDrawColor(int red, int green, int blue) {
  if (DrawingSession* session = CurrentDrawing())
    session->color = QColor(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

void SetTextBackground(bool opaqueWhite) {
  if (DrawingSession* session = CurrentDrawing()) session->opaqueText = opaqueWhite;
}

void SetPen(PenStyle style, int width) {
  if (DrawingSession* session = CurrentDrawing()) {
    session->penStyle = style;
    session->penWidth = std::max(1, width);
  }
}

}  // namespace platform

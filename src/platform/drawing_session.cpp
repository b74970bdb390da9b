#include "platform/drawing_session.h"

#include <algorithm>

#include "platform/drawing_memo.h"
#include "platform/drawing_replay.h"
#include "platform/processor.h"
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

bool& TextsApart() {
  static bool apart = false;
  return apart;
}

std::unique_ptr<DrawingSession> NewSession() {
  auto session = std::make_unique<DrawingSession>();
  session->textsApart = TextsApart();
  session->font.setStyleStrategy(QFont::NoAntialias);
  return session;
}

}  // namespace

void PreparePainter(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  // A PDF would otherwise store pictures as JPEG: grey specks about every
  // line and letter on paper.
  painter.setRenderHint(QPainter::LosslessImageRendering, true);
}

DrawingSession* CurrentDrawing() { return Session().get(); }

bool BeginDrawingWith(QPainter& painter, PageInk* pageInk) {
  if (RefuseWhileActive() || !painter.isActive()) return false;
  auto session = NewSession();
  session->painter = &painter;
  session->pageInk = pageInk;
  session->device = painter.device();
  session->painterOpaque = painter.backgroundMode() == Qt::OpaqueMode;
  PreparePainter(painter);
  Session() = std::move(session);
  return true;
}

bool BeginRecordingSession() {
  if (RefuseWhileActive()) return false;
  auto session = NewSession();
  session->recording = true;
  Session() = std::move(session);
  return true;
}

void DrawTextsApart(bool on) { TextsApart() = on; }

void Draw(DrawingSession& session, DrawingStep step) {
  if (session.textsApart) {
    auto* text = std::get_if<TextStep>(&step);
    auto* picture = std::get_if<PictureStep>(&step);
    if (picture && picture->drawing) {
      picture->textsApartFrom = session.textsDrawn;
      session.textsDrawn += picture->drawing->textCount;
    } else if (text) {
      text->color = QColor(QRgb(++session.textsDrawn));
      text->opaque = false;
    } else {
      return;
    }
  }
  if (session.painter && session.pageInk)
    session.pageInk->Paint(*session.painter, step);
  else if (session.painter)
    PaintStep(*session.painter, step);
  else
    KeepImageStep(session.image, std::move(step));
}

QFontMetrics DeviceMetrics(const QFont& font) {
  const DrawingSession* session = CurrentDrawing();
  return session && session->device ? QFontMetrics(font, session->device) : QFontMetrics(font);
}

void UseFont(QPainter& painter, const QFont& font) {
  if (painter.font() != font) painter.setFont(font);
}

// No painter begins here: beginning one would copy the pixels the picture
// shares with its control, also when the session turns out to repeat them.
bool StartDrawingImage(int image) {
  if (RefuseWhileActive()) return false;
  const ImageHandle handle = GetImageHandle(image);
  std::shared_ptr<QImage> picture = StoredImageOf(handle);
  if (!picture) return false;
  auto session = NewSession();
  session->image = handle;
  session->device = picture.get();
  session->target = std::move(picture);
  Session() = std::move(session);
  return true;
}

// Qt's AVX2 fill (QPainter::fillRect on an image) returns with the vector
// registers' upper halves in use: the arithmetic after a drawing would run
// slowly until they are cleared.
void StopDrawing() {
  std::unique_ptr<DrawingSession> session = std::move(Session());
  if (session && session->image != kNoImage) FinishImageDrawing(session->image);
  ClearVectorUpperHalves();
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

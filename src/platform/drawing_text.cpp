#include "platform/drawing_text.h"

#include <QByteArray>
#include <QRawFont>
#include <QtEndian>
#include <algorithm>
#include <cmath>

#include "platform/drawing_coordinates.h"
#include "platform/drawing_session.h"
#include "platform/qt_bridge.h"

namespace platform {
namespace {

TextInk InkBoxOf(const QFont& font, bool symbolFont, bool opaque, const std::string& text) {
  return InkOf(DeviceMetrics(font), ShownText(text, symbolFont), opaque || font.underline());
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
  const QFontMetrics metrics = DeviceMetrics(session.font);
  shown.width = metrics.horizontalAdvance(ShownText(text, session.symbolFont));
  shown.height = metrics.height();
  const TextInk ink = InkBoxOf(session.font, session.symbolFont, session.opaqueText, text);
  shown.inkLeft = ink.left;
  shown.inkTop = ink.top;
  shown.inkRight = ink.right;
  shown.inkBottom = ink.bottom;
  RecordedPage& page = CurrentRecordedPage();
  shown.order = page.NextOrder();
  page.texts.push_back(std::move(shown));
}

// The bounding box of all glyphs of a font in its design units, y upwards,
// from its 'head' table.
struct GlyphBox {
  double xMin, yMin, yMax, unitsPerEm;
};

bool ReadGlyphBox(const QRawFont& font, GlyphBox& box) {
  const QByteArray head = font.fontTable("head");
  if (head.size() < 54) return false;
  const auto unsignedAt = [&head](int offset) { return qFromBigEndian<quint16>(head.constData() + offset); };
  const auto signedAt = [&head](int offset) { return qFromBigEndian<qint16>(head.constData() + offset); };
  box = {double(signedAt(36)), double(signedAt(38)), double(signedAt(42)), double(unsignedAt(18))};
  return box.unitsPerEm > 0;
}

bool FontHasEvery(const QRawFont& font, const QString& text) {
  const QList<uint> characters = text.toUcs4();
  return std::all_of(characters.begin(), characters.end(),
                     [&font](uint character) { return font.supportsCharacter(character); });
}

}  // namespace

TextInk InkOf(const QFontMetrics& metrics, const QString& shown, bool cell) {
  if (cell) return {0, 0, metrics.horizontalAdvance(shown), metrics.height()};
  const QRect ink = metrics.tightBoundingRect(shown);
  if (ink.isEmpty()) return {};
  return {ink.left(), metrics.ascent() + ink.top(), ink.right() + 1, metrics.ascent() + ink.bottom() + 1};
}

QString ShownText(const std::string& text, bool symbolFont) {
  return ToQt(symbolFont ? SymbolToGreek(text) : text);
}

// Where a text's pixels can lie, found without laying the text out: that is
// the cost a skipped session saves. Every glyph of a font lies within the
// font's bounding box (its 'head' table: the union of all its outlines), set
// on the baseline; hinting, dropout control and a made-up bold move an
// outline's pixels by a pixel or two and at most an eighth of the em. An
// opaque background fills the line's cell, the underline lies below the
// baseline by its metrics. Along the line the first glyph starts the box's
// left bearing left of x; kerning and marks never set a glyph back by an em,
// and the text may run to any length. A character the font lacks comes from
// a fallback font whose box is unknown here: that text may reach anywhere.
QRect Reach(const TextStep& step, const QPaintDevice& device) {
  const QRawFont font = QRawFont::fromFont(step.font);
  GlyphBox glyphs{};
  if (!font.isValid() || !ReadGlyphBox(font, glyphs) || !FontHasEvery(font, ShownText(step.text, step.symbolFont)))
    return kEverywhere;
  const double scale = font.pixelSize() / glyphs.unitsPerEm;
  const int em = int(std::ceil(font.pixelSize()));
  const int slack = 2 + em / 8;
  const QFontMetrics metrics(step.font, &device);
  const int top = step.topLeft.y();
  const int baseline = top + metrics.ascent();
  const int highest = std::min(top, baseline - int(std::ceil(glyphs.yMax * scale)) - slack);
  const int lowest = std::max({top + metrics.height(), baseline + metrics.underlinePos() + metrics.lineWidth(),
                               baseline - int(std::floor(glyphs.yMin * scale)) + slack});
  const int left = step.topLeft.x() + std::min(0, int(std::floor(glyphs.xMin * scale))) - em - slack;
  return QRect(QPoint(left, highest), QPoint(kFarAway, lowest));
}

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
  UseFont(painter, step.font);
  painter.setPen(step.color);
  painter.setBackgroundMode(step.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
  painter.setBackground(Qt::white);
  // The baseline as the device drawn on places it: a printer's metrics need
  // not match the screen's.
  const int baseline = step.topLeft.y() + painter.fontMetrics().ascent();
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

TextInk TextInkBox(const std::string& text) {
  const DrawingSession* session = CurrentDrawing();
  return session ? InkBoxOf(session->font, session->symbolFont, session->opaqueText, text) : TextInk{};
}

int TextWidthIn(FontHandle font, const std::string& text) {
  if (!FontHandleValid(font)) return 0;
  const auto measure = [font, &text] {
    return DeviceMetrics(QtFontOfHandle(font)).horizontalAdvance(ShownText(text, IsSymbolFontHandle(font)));
  };
  DrawingSession* session = CurrentDrawing();
  if (!session) return measure();
  const auto [cacheEntry, added] = session->textWidths[font].try_emplace(text, 0);
  if (added) cacheEntry->second = measure();
  return cacheEntry->second;
}

int TextHeightIn(FontHandle font, const std::string&) {
  return FontHandleValid(font) ? DeviceMetrics(QtFontOfHandle(font)).height() : 0;
}

}  // namespace platform

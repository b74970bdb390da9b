// Draws the built-in pictures of Vendralith KVT (icons, flags, logo banners,
// report logos, the blank picture and the fire-protection pictogram) and
// writes them into the folder named on the command line, normally
// data/pictures/. Icons are PNG with transparency, everything else JPEG.
//
// Usage: make_pictures <folder>

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Palette: calm wood tones and greys, plus signal colours for the marks.
const QColor kWoodLight(0xE4, 0xC6, 0x96);
const QColor kWood(0xC8, 0x9A, 0x5E);
const QColor kWoodDark(0x9C, 0x6E, 0x3A);
const QColor kWoodEdge(0x6E, 0x4B, 0x25);
const QColor kGreyDark(0x3C, 0x3F, 0x44);
const QColor kGrey(0x6B, 0x70, 0x78);
const QColor kGreyLight(0xD5, 0xD8, 0xDC);
const QColor kBlue(0x2F, 0x6D, 0xB5);
const QColor kGreen(0x2E, 0x9E, 0x44);
const QColor kRed(0xD7, 0x26, 0x1E);
const QColor kWhite(0xFF, 0xFF, 0xFF);
// Colour kept under fully transparent icon pixels, so that a reader that
// drops the alpha channel shows a plain button-face grey.
const QRgb kIconUnderlay = qRgba(0xF0, 0xF0, 0xF0, 0);

QFont Font(const char* family, int pixelSize, bool bold) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

QImage NewIcon(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  return image;
}

QImage NewPicture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(kWhite);
  return image;
}

void SetUpPainter(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

void FinishIcon(QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) == 0) line[x] = kIconUnderlay;
  }
}

QPen Pen(const QColor& colour, qreal width) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// --- Shared marks --------------------------------------------------------

void Disc(QPainter& p, QPointF centre, qreal radius, const QColor& fill, const QColor& ring,
          qreal ringWidth) {
  p.setPen(ringWidth > 0 ? Pen(ring, ringWidth) : Qt::NoPen);
  p.setBrush(fill);
  p.drawEllipse(centre, radius, radius);
}

// A tick inside a square of side `size` whose top left is `origin`.
void Tick(QPainter& p, QPointF origin, qreal size, const QColor& colour, qreal width) {
  p.setPen(Pen(colour, width));
  p.setBrush(Qt::NoBrush);
  const QPointF points[] = {origin + QPointF(0.12 * size, 0.52 * size),
                            origin + QPointF(0.40 * size, 0.78 * size),
                            origin + QPointF(0.88 * size, 0.24 * size)};
  p.drawPolyline(points, 3);
}

void Cross(QPainter& p, QPointF centre, qreal half, const QColor& colour, qreal width) {
  p.setPen(Pen(colour, width));
  p.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
  p.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
}

// The lower-case "i" of the info signs, drawn as shapes so it stays sharp.
void InfoLetter(QPainter& p, QPointF centre, qreal height, const QColor& colour) {
  const qreal stem = height * 0.22;
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawEllipse(QPointF(centre.x(), centre.y() - height * 0.38), stem * 0.62, stem * 0.62);
  p.drawRect(QRectF(centre.x() - stem / 2, centre.y() - height * 0.16, stem, height * 0.66));
}

// Three glued board layers seen end-on: solid boards on top and bottom, the
// cross layer in the middle shown as the ends of its boards.
void BoardLayers(QPainter& p, QRectF area) {
  const qreal layer = area.height() / 3.0;
  const qreal gap = qMax(1.0, area.height() / 24.0);
  p.setPen(Qt::NoPen);
  p.setBrush(kWoodLight);
  p.drawRect(QRectF(area.left(), area.top(), area.width(), layer - gap));
  p.setBrush(kWood);
  p.drawRect(QRectF(area.left(), area.top() + 2 * layer, area.width(), layer - gap));
  const int ends = qMax(3, int(area.width() / (layer * 1.3)));
  const qreal pitch = (area.width() + gap) / ends;
  p.setBrush(kWoodDark);
  for (int i = 0; i < ends; ++i)
    p.drawRect(QRectF(area.left() + i * pitch, area.top() + layer, pitch - gap, layer - gap));
}

// --- Calculate button faces ------------------------------------------------

void CalculatorBody(QPainter& p) {
  p.setPen(Pen(QColor(0x2A, 0x2D, 0x31), 1.0));
  p.setBrush(QColor(0x4A, 0x4F, 0x57));
  p.drawRoundedRect(QRectF(5.5, 1.5, 21, 29), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xCF, 0xE3, 0xD0));
  p.drawRect(QRectF(8, 4, 16, 7));
  p.setBrush(QColor(0x3A, 0x4A, 0x3C));
  p.drawRect(QRectF(17, 6, 5, 3));
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) {
      const bool equals = row == 3 && column == 3;
      p.setBrush(equals ? kWood : kGreyLight);
      p.drawRect(QRectF(8 + 4 * column, 14 + 4 * row, 3, 3));
    }
}

QImage CalculatorIcon() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  CalculatorBody(p);
  return image;
}

QImage CalculatorPassedIcon() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  CalculatorBody(p);
  Disc(p, QPointF(23.5, 23.5), 8, kGreen, kWhite, 1.5);
  Tick(p, QPointF(18, 18), 11, kWhite, 2.2);
  return image;
}

QImage CalculatorFailedIcon() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  CalculatorBody(p);
  const QPointF bolt[] = {{26, 11}, {17, 23}, {22.5, 23}, {19, 31.5},
                          {31, 17.5}, {25.5, 17.5}, {29.5, 11}};
  p.setPen(Pen(kWhite, 1.5));
  p.setBrush(kRed);
  p.drawPolygon(bolt, 7);
  return image;
}

// --- Toolbar logo tiles: element cross-sections on a dark tile --------------

void TileBackground(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kGreyDark);
  p.drawRoundedRect(QRectF(1, 1, 30, 30), 4, 4);
}

void Board(QPainter& p, QRectF r, const QColor& colour) {
  p.setPen(Qt::NoPen);
  p.setBrush(colour);
  p.drawRect(r);
}

QImage LogoTileLayers() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  TileBackground(p);
  BoardLayers(p, QRectF(6, 9, 20, 15));
  return image;
}

QImage LogoTileRibbed() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  TileBackground(p);
  Board(p, QRectF(5, 8, 22, 5), kWoodLight);
  Board(p, QRectF(8, 14, 4, 11), kWood);
  Board(p, QRectF(20, 14, 4, 11), kWood);
  return image;
}

QImage LogoTileBox() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  TileBackground(p);
  Board(p, QRectF(5, 7, 22, 4), kWoodLight);
  Board(p, QRectF(7, 12, 4, 9), kWood);
  Board(p, QRectF(21, 12, 4, 9), kWood);
  Board(p, QRectF(5, 22, 22, 4), kWoodLight);
  return image;
}

QImage LogoTileFilledBox() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  TileBackground(p);
  Board(p, QRectF(5, 7, 22, 4), kWoodLight);
  Board(p, QRectF(7, 12, 4, 9), kWood);
  Board(p, QRectF(21, 12, 4, 9), kWood);
  Board(p, QRectF(12, 12, 8, 9), kGrey);
  p.setBrush(kGreyLight);
  for (int i = 0; i < 6; ++i) p.drawRect(QRectF(14 + (i % 2) * 3, 13 + (i / 2) * 3, 1, 1));
  Board(p, QRectF(5, 22, 22, 4), kWoodLight);
  return image;
}

// --- Print-preview buttons -------------------------------------------------

QImage PrinterIcon() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  p.setPen(Pen(kGrey, 1));
  p.setBrush(kWhite);
  p.drawRect(QRectF(9.5, 3.5, 13, 10));
  p.setPen(Pen(kGreyDark, 1));
  p.setBrush(QColor(0x8A, 0x90, 0x98));
  p.drawRoundedRect(QRectF(2.5, 11.5, 27, 12), 2.5, 2.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kGreen);
  p.drawEllipse(QPointF(25, 15.5), 1.3, 1.3);
  p.setPen(Pen(kGrey, 1));
  p.setBrush(kWhite);
  p.drawRect(QRectF(8.5, 19.5, 15, 10));
  p.setPen(Pen(kGreyLight, 1));
  for (int y = 23; y <= 27; y += 2) p.drawLine(QPointF(11, y + 0.5), QPointF(21, y + 0.5));
  return image;
}

QImage CloseIcon() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  Disc(p, QPointF(16, 16), 14, kRed, QColor(0xA8, 0x1C, 0x16), 1);
  Cross(p, QPointF(16, 16), 6, kWhite, 3.5);
  return image;
}

QImage ArrowIcon(bool pointsRight) {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  QPolygonF arrow{{{3, 16}, {15, 4}, {15, 11}, {29, 11}, {29, 21}, {15, 21}, {15, 28}}};
  if (pointsRight)
    for (QPointF& point : arrow) point.setX(32 - point.x());
  p.setPen(Pen(QColor(0x1F, 0x4F, 0x88), 1.2));
  p.setBrush(kBlue);
  p.drawPolygon(arrow);
  return image;
}

QImage MagnifierIcon(bool plus) {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  p.setPen(Pen(kGreyDark, 5));
  p.drawLine(QPointF(20.5, 20.5), QPointF(28, 28));
  Disc(p, QPointF(13, 13), 9.5, QColor(0xEA, 0xF2, 0xFB), kGreyDark, 2.5);
  p.setPen(Pen(kBlue, 2.5));
  p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
  if (plus) p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
  return image;
}

// --- Language flags (3:2, framed, centred in the icon) -------------------------

const QRectF kFlagArea(1, 6, 30, 20);

void FlagFrame(QPainter& p) {
  p.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(kFlagArea.adjusted(0.5, 0.5, -0.5, -0.5));
}

QImage StripedFlag(bool vertical, QColor first, QColor second, QColor third) {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  const QColor colours[] = {first, second, third};
  for (int i = 0; i < 3; ++i) {
    const QRectF stripe = vertical ? QRectF(kFlagArea.left() + i * 10, kFlagArea.top(), 10, 20)
                                   : QRectF(kFlagArea.left(), kFlagArea.top() + i * 20.0 / 3,
                                            30, 20.0 / 3);
    p.fillRect(stripe, colours[i]);
  }
  FlagFrame(p);
  return image;
}

QImage GermanFlag() {
  return StripedFlag(false, QColor(0x00, 0x00, 0x00), QColor(0xDD, 0x00, 0x00),
                     QColor(0xFF, 0xCE, 0x00));
}

QImage FrenchFlag() {
  return StripedFlag(true, QColor(0x00, 0x55, 0xA4), kWhite, QColor(0xEF, 0x41, 0x35));
}

QImage ItalianFlag() {
  return StripedFlag(true, QColor(0x00, 0x92, 0x46), kWhite, QColor(0xCE, 0x2B, 0x37));
}

// The Union Flag, simplified: blue field, white and red diagonals, white and
// red upright cross.
QImage BritishFlag() {
  QImage image = NewIcon(32, 32);
  QPainter p(&image);
  SetUpPainter(p);
  const QColor red(0xC8, 0x10, 0x2E);
  p.fillRect(kFlagArea, QColor(0x01, 0x21, 0x69));
  p.setClipRect(kFlagArea);
  const QPointF topLeft = kFlagArea.topLeft(), bottomRight = kFlagArea.bottomRight();
  const QPointF topRight = kFlagArea.topRight(), bottomLeft = kFlagArea.bottomLeft();
  p.setPen(QPen(kWhite, 4));
  p.drawLine(topLeft, bottomRight);
  p.drawLine(bottomLeft, topRight);
  p.setPen(QPen(red, 1.5));
  p.drawLine(topLeft, bottomRight);
  p.drawLine(bottomLeft, topRight);
  p.setRenderHint(QPainter::Antialiasing, false);
  const QPointF centre = kFlagArea.center();
  p.fillRect(QRectF(kFlagArea.left(), centre.y() - 3, 30, 6), kWhite);
  p.fillRect(QRectF(centre.x() - 3, kFlagArea.top(), 6, 20), kWhite);
  p.fillRect(QRectF(kFlagArea.left(), centre.y() - 2, 30, 4), red);
  p.fillRect(QRectF(centre.x() - 2, kFlagArea.top(), 4, 20), red);
  p.setClipping(false);
  FlagFrame(p);
  return image;
}

// --- Small 16 x 16 marks ---------------------------------------------------

QImage FailMark() {
  QImage image = NewIcon(16, 16);
  QPainter p(&image);
  SetUpPainter(p);
  Disc(p, QPointF(8, 8), 8, kRed, kRed, 0);
  Cross(p, QPointF(8, 8), 3, kWhite, 2);
  return image;
}

QImage PassMark() {
  QImage image = NewIcon(16, 16);
  QPainter p(&image);
  SetUpPainter(p);
  Disc(p, QPointF(8, 8), 8, kGreen, kGreen, 0);
  Tick(p, QPointF(2.5, 2.5), 11, kWhite, 2);
  return image;
}

QImage InfoIcon() {
  QImage image = NewIcon(16, 16);
  QPainter p(&image);
  SetUpPainter(p);
  Disc(p, QPointF(8, 8), 8, kBlue, kBlue, 0);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(7, 3, 2, 2), kWhite);
  p.fillRect(QRect(7, 6, 2, 7), kWhite);
  return image;
}

QImage DiskIcon() {
  QImage image = NewIcon(16, 16);
  QPainter p(&image);
  SetUpPainter(p);
  const QPointF body[] = {{1, 1}, {13, 1}, {15, 3}, {15, 15}, {1, 15}};
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2B, 0x4F, 0x7A));
  p.drawPolygon(body, 5);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.fillRect(QRect(4, 1, 8, 5), QColor(0xC9, 0xCD, 0xD2));
  p.fillRect(QRect(9, 2, 2, 3), QColor(0x2B, 0x4F, 0x7A));
  p.fillRect(QRect(3, 8, 10, 7), kWhite);
  p.fillRect(QRect(4, 10, 8, 1), kGreyLight);
  p.fillRect(QRect(4, 12, 8, 1), kGreyLight);
  return image;
}

QImage QuestionIcon() {
  QImage image = NewIcon(16, 16);
  QPainter p(&image);
  SetUpPainter(p);
  Disc(p, QPointF(8, 8), 8, kBlue, kBlue, 0);
  p.setPen(kWhite);
  p.setFont(Font("DejaVu Sans", 12, true));
  p.drawText(QRectF(0, 0, 16, 16.5), Qt::AlignCenter, QStringLiteral("?"));
  return image;
}

// --- Element info button: a ribbed element in oblique view with an "i" ---------

QImage ElementInfoIcon() {
  QImage image = NewIcon(72, 63);
  QPainter p(&image);
  SetUpPainter(p);
  // A long element seen from the front, above and right: the depth runs far
  // back so that it reads as a floor element and not as a piece of furniture.
  const QPointF depth(28, -21);
  const qreal plateLeft = 2.5, plateRight = 42.5, plateTop = 32.5, plateBottom = 38.5;
  const qreal ribBottom = 49.5, ribWidth = 6;
  const qreal ribs[] = {4.5, 19.5, 34.5};
  p.setPen(Pen(kWoodEdge, 1));
  for (qreal rib : ribs) {
    const QPointF a(rib + ribWidth, plateBottom), b(rib + ribWidth, ribBottom);
    const QPointF side[] = {a, a + depth, b + depth, b};
    p.setBrush(kWoodDark);
    p.drawPolygon(side, 4);
    p.setBrush(kWood);
    p.drawRect(QRectF(rib, plateBottom, ribWidth, ribBottom - plateBottom));
  }
  const QPointF frontTopLeft(plateLeft, plateTop), frontTopRight(plateRight, plateTop);
  const QPointF frontBottomRight(plateRight, plateBottom);
  const QPointF top[] = {frontTopLeft, frontTopRight, frontTopRight + depth, frontTopLeft + depth};
  const QPointF side[] = {frontTopRight, frontTopRight + depth, frontBottomRight + depth,
                          frontBottomRight};
  p.setBrush(kWoodLight);
  p.drawPolygon(top, 4);
  p.setBrush(kWoodDark);
  p.drawPolygon(side, 4);
  p.setBrush(kWood);
  p.drawRect(QRectF(frontTopLeft, frontBottomRight));
  Disc(p, QPointF(60, 51), 10.5, kBlue, kWhite, 1.5);
  InfoLetter(p, QPointF(60, 51.5), 13, kWhite);
  return image;
}

// --- Logo banners and report logos (JPEG, white ground) ------------------------

struct Wording {
  const char* code;        // file-name suffix
  const char16_t* banner;  // tagline of the 976 x 76 banner
  const char16_t* report;  // shorter tagline of the report logo
};

const Wording kWordings[] = {
    {"de", u"Holz-Flächenelemente bemessen", u"Holz-Flächenelemente"},
    {"fr", u"Dimensionnement des éléments en bois", u"Éléments en bois"},
    {"it", u"Dimensionamento degli elementi in legno", u"Elementi in legno"},
    {"en", u"Timber floor element design", u"Timber floor elements"},
};

void SpacedText(QPainter& p, QPointF baseline, const QString& text, qreal spacing) {
  QFont font = p.font();
  font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
  p.setFont(font);
  p.drawText(baseline, text);
}

QImage LogoBanner(const Wording& wording) {
  QImage image = NewPicture(976, 76);
  QPainter p(&image);
  SetUpPainter(p);
  BoardLayers(p, QRectF(18, 14, 54, 42));
  p.setPen(kGreyDark);
  p.setFont(Font("Liberation Sans", 30, true));
  p.drawText(QPointF(92, 40), QStringLiteral("Vendralith KVT"));
  p.setPen(kWoodDark);
  p.setFont(Font("Liberation Sans", 17, false));
  p.drawText(QPointF(93, 63), QString::fromUtf16(wording.banner));
  p.setPen(kGreyDark);
  p.setFont(Font("Liberation Sans", 28, true));
  const QString maker = QStringLiteral("SARVO");
  QFont spaced = p.font();
  spaced.setLetterSpacing(QFont::AbsoluteSpacing, 5);
  const qreal width = QFontMetricsF(spaced).horizontalAdvance(maker) - 5;
  SpacedText(p, QPointF(958 - width, 48), maker, 5);
  p.fillRect(QRectF(0, 73, 976, 3), kWood);
  return image;
}

QImage ReportLogo(const Wording& wording) {
  QImage image = NewPicture(380, 76);
  QPainter p(&image);
  SetUpPainter(p);
  BoardLayers(p, QRectF(8, 16, 48, 36));
  p.setPen(kGreyDark);
  p.setFont(Font("Liberation Sans", 32, true));
  SpacedText(p, QPointF(72, 42), QStringLiteral("SARVO"), 4);
  p.setFont(Font("Liberation Sans", 15, true));
  const QString product = QStringLiteral("Vendralith KVT");
  p.drawText(QPointF(73, 64), product);
  const qreal after = 73 + QFontMetricsF(p.font()).horizontalAdvance(product) + 10;
  p.setPen(kGrey);
  p.setFont(Font("Liberation Sans", 14, false));
  p.drawText(QPointF(after, 64), QString::fromUtf16(wording.report));
  return image;
}

QImage BlankPicture() { return NewPicture(976, 336); }

// A shield with a flame over three board layers, centred on white.
QImage FirePictogram() {
  QImage image = NewPicture(976, 336);
  QPainter p(&image);
  SetUpPainter(p);
  const qreal cx = 488, top = 28, height = 280, half = 110;
  QPainterPath shield;
  shield.moveTo(cx, top);
  shield.cubicTo(cx + 40, top + 18, cx + 80, top + 22, cx + half, top + 20);
  shield.lineTo(cx + half, top + 125);
  shield.cubicTo(cx + half, top + 200, cx + 55, top + 250, cx, top + height);
  shield.cubicTo(cx - 55, top + 250, cx - half, top + 200, cx - half, top + 125);
  shield.lineTo(cx - half, top + 20);
  shield.cubicTo(cx - 80, top + 22, cx - 40, top + 18, cx, top);
  p.setPen(Pen(kGreyDark, 7));
  p.setBrush(QColor(0xF4, 0xF1, 0xEC));
  p.drawPath(shield);

  auto flame = [&](qreal base, qreal h, qreal w) {
    QPainterPath path;
    path.moveTo(cx, base);
    path.cubicTo(cx - 0.62 * w, base, cx - 0.62 * w, base - 0.42 * h, cx - 0.30 * w,
                 base - 0.72 * h);
    path.cubicTo(cx - 0.26 * w, base - 0.55 * h, cx - 0.14 * w, base - 0.50 * h, cx - 0.10 * w,
                 base - 0.50 * h);
    path.cubicTo(cx - 0.20 * w, base - 0.78 * h, cx + 0.02 * w, base - 0.92 * h, cx + 0.06 * w,
                 base - h);
    path.cubicTo(cx + 0.14 * w, base - 0.80 * h, cx + 0.60 * w, base - 0.58 * h, cx + 0.56 * w,
                 base - 0.30 * h);
    path.cubicTo(cx + 0.54 * w, base - 0.08 * h, cx + 0.30 * w, base, cx, base);
    return path;
  };
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xD9, 0x3A, 0x1A));
  p.drawPath(flame(top + 170, 130, 120));
  p.setBrush(QColor(0xF5, 0xA6, 0x23));
  p.drawPath(flame(top + 170, 75, 64));
  BoardLayers(p, QRectF(cx - 66, top + 180, 132, 42));
  return image;
}

// --- Toolbar: open, print, print preview ------------------------------------

QImage ToolbarOpenIcon() {
  QImage image = NewIcon(16, 16);
  QPainter p(&image);
  SetUpPainter(p);
  p.setPen(Pen(QColor(0xA0, 0x78, 0x20), 1));
  p.setBrush(QColor(0xF2, 0xC8, 0x5A));
  const QPointF back[] = {{1.5, 3.5}, {6.5, 3.5}, {8, 5.5}, {13.5, 5.5}, {13.5, 13.5}, {1.5, 13.5}};
  p.drawPolygon(back, 6);
  p.setBrush(QColor(0xF8, 0xDC, 0x84));
  const QPointF front[] = {{1.5, 13.5}, {4, 7.5}, {15.5, 7.5}, {13.5, 13.5}};
  p.drawPolygon(front, 4);
  return image;
}

QImage ToolbarPrintIcon() {
  QImage image = NewIcon(16, 16);
  QPainter p(&image);
  SetUpPainter(p);
  p.setPen(Pen(kGrey, 1));
  p.setBrush(kWhite);
  p.drawRect(QRectF(4.5, 1.5, 7, 5));
  p.setPen(Pen(kGreyDark, 1));
  p.setBrush(QColor(0x8A, 0x90, 0x98));
  p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);
  p.setPen(Pen(kGrey, 1));
  p.setBrush(kWhite);
  p.drawRect(QRectF(4.5, 9.5, 7, 5));
  return image;
}

QImage ToolbarPreviewIcon() {
  QImage image = NewIcon(16, 16);
  QPainter p(&image);
  SetUpPainter(p);
  p.setPen(Pen(kGrey, 1));
  p.setBrush(kWhite);
  p.drawRect(QRectF(1.5, 0.5, 10, 14));
  p.setPen(Pen(kGreyLight, 1));
  for (int y = 3; y <= 7; y += 2) p.drawLine(QPointF(3.5, y + 0.5), QPointF(9.5, y + 0.5));
  p.setPen(Pen(kBlue, 1.5));
  p.setBrush(QColor(0xDD, 0xEB, 0xF8));
  p.drawEllipse(QPointF(9.5, 9.5), 3.2, 3.2);
  p.drawLine(QPointF(11.8, 11.8), QPointF(15, 15));
  return image;
}

// --- Output ------------------------------------------------------------------

struct Picture {
  QString file;
  std::function<QImage()> draw;
  int jpegQuality = 95;
};

// The report logo goes into every printed page as lossless pixels: at full
// quality its flat colours stay flat, so the PDF packs it faster and smaller.
constexpr int kReportLogoQuality = 100;

std::vector<Picture> AllPictures() {
  std::vector<Picture> pictures = {
      {"calculator.png", CalculatorIcon},
      {"calculator_passed.png", CalculatorPassedIcon},
      {"calculator_failed.png", CalculatorFailedIcon},
      {"fail_mark.png", FailMark},
      {"pass_mark.png", PassMark},
      {"logo_tile_layers.png", LogoTileLayers},
      {"logo_tile_ribbed.png", LogoTileRibbed},
      {"logo_tile_box.png", LogoTileBox},
      {"logo_tile_filled_box.png", LogoTileFilledBox},
      {"preview_printer.png", PrinterIcon},
      {"preview_close.png", CloseIcon},
      {"preview_back.png", [] { return ArrowIcon(false); }},
      {"preview_forward.png", [] { return ArrowIcon(true); }},
      {"preview_zoom_in.png", [] { return MagnifierIcon(true); }},
      {"preview_zoom_out.png", [] { return MagnifierIcon(false); }},
      {"info.png", InfoIcon},
      {"disk.png", DiskIcon},
      {"question.png", QuestionIcon},
      {"flag_de.png", GermanFlag},
      {"flag_fr.png", FrenchFlag},
      {"flag_it.png", ItalianFlag},
      {"flag_gb.png", BritishFlag},
      {"element_info.png", ElementInfoIcon},
      {"toolbar_open.png", ToolbarOpenIcon},
      {"toolbar_print.png", ToolbarPrintIcon},
      {"toolbar_preview.png", ToolbarPreviewIcon},
      {"blank.jpg", BlankPicture},
      {"fire_protection.jpg", FirePictogram},
  };
  for (const Wording& wording : kWordings) {
    const QString code = QString::fromLatin1(wording.code);
    pictures.push_back({"logo_banner_" + code + ".jpg", [&wording] { return LogoBanner(wording); }});
    pictures.push_back(
        {"report_logo_" + code + ".jpg", [&wording] { return ReportLogo(wording); }, kReportLogoQuality});
  }
  return pictures;
}

bool Write(const QDir& folder, const Picture& picture) {
  QImage image = picture.draw();
  const QString path = folder.filePath(picture.file);
  if (picture.file.endsWith(QStringLiteral(".png"))) {
    FinishIcon(image);
    return image.save(path, "PNG");
  }
  // Baseline JPEG: the program decodes it with libjpeg.
  return image.convertToFormat(QImage::Format_RGB888).save(path, "JPG", picture.jpegQuality);
}

}  // namespace

int main(int argc, char** argv) {
  // Drawing needs fonts but no screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures <folder>\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
    return 1;
  }
  for (const Picture& picture : AllPictures()) {
    if (!Write(folder, picture)) {
      std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(picture.file));
      return 1;
    }
  }
  return 0;
}

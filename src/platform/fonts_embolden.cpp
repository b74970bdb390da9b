#include "platform/fonts_embolden.h"

#include <QPainterPath>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/fonts_sfnt.h"

namespace platform {
namespace {

struct Point {
  int x = 0, y = 0;
  quint8 flags = 0;  // on-curve and overlap bits as the font gave them
};

struct Box {
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

// One simple glyph taken apart.
struct SimpleGlyph {
  std::vector<quint16> contourEnds;
  QByteArray instructions;
  std::vector<Point> points;
};

constexpr quint8 kOnCurve = 0x01, kXShort = 0x02, kYShort = 0x04, kRepeat = 0x08, kXSame = 0x10, kYSame = 0x20,
                 kOverlap = 0x40;

std::optional<SimpleGlyph> ParseSimple(const QByteArray& glyph, int contours) {
  const SfntReader in(glyph);
  SimpleGlyph parsed;
  qsizetype at = 10;
  for (int c = 0; c < contours; ++c, at += 2) {
    const auto end = in.U16(at);
    if (!end || (!parsed.contourEnds.empty() && *end <= parsed.contourEnds.back())) return std::nullopt;
    parsed.contourEnds.push_back(*end);
  }
  const auto instructionLength = in.U16(at);
  if (!instructionLength || !in.Has(at + 2, *instructionLength)) return std::nullopt;
  parsed.instructions = glyph.mid(at + 2, *instructionLength);
  at += 2 + *instructionLength;
  const std::size_t count = contours == 0 ? 0 : std::size_t(parsed.contourEnds.back()) + 1;
  std::vector<quint8> flags;
  while (flags.size() < count) {
    if (!in.Has(at, 1)) return std::nullopt;
    const quint8 flag = quint8(glyph[at++]);
    std::size_t repeat = 1;
    if (flag & kRepeat) {
      if (!in.Has(at, 1)) return std::nullopt;
      repeat += quint8(glyph[at++]);
    }
    flags.insert(flags.end(), std::min(repeat, count - flags.size()), flag);
  }
  parsed.points.resize(count);
  // x and y are stored as runs of deltas; a short delta's sign is in the
  // flag, a "same" long delta is zero.
  const auto readAxis = [&](int Point::*axis, quint8 shortBit, quint8 sameBit) {
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (flags[i] & shortBit) {
        if (!in.Has(at, 1)) return false;
        const int delta = quint8(glyph[at++]);
        value += (flags[i] & sameBit) ? delta : -delta;
      } else if (!(flags[i] & sameBit)) {
        const auto delta = in.U16(at);
        if (!delta) return false;
        value += qint16(*delta);
        at += 2;
      }
      parsed.points[i].*axis = value;
    }
    return true;
  };
  if (!readAxis(&Point::x, kXShort, kXSame) || !readAxis(&Point::y, kYShort, kYSame)) return std::nullopt;
  for (std::size_t i = 0; i < count; ++i) parsed.points[i].flags = flags[i] & (kOnCurve | kOverlap);
  return parsed;
}

Box BoxOf(const std::vector<Point>& points) {
  Box box{points.front().x, points.front().y, points.front().x, points.front().y};
  for (const Point& p : points) {
    box.xMin = std::min(box.xMin, p.x);
    box.yMin = std::min(box.yMin, p.y);
    box.xMax = std::max(box.xMax, p.x);
    box.yMax = std::max(box.yMax, p.y);
  }
  return box;
}

QByteArray EncodeSimple(const SimpleGlyph& glyph, const QByteArray& original) {
  QByteArray out = original.left(2);  // number of contours
  const Box box = glyph.points.empty() ? Box{} : BoxOf(glyph.points);
  for (int value : {box.xMin, box.yMin, box.xMax, box.yMax}) AppendU16(out, quint16(qint16(value)));
  for (quint16 end : glyph.contourEnds) AppendU16(out, end);
  AppendU16(out, quint16(glyph.instructions.size()));
  out.append(glyph.instructions);
  QByteArray flags, xs, ys;
  Point previous;
  for (const Point& p : glyph.points) {
    quint8 flag = p.flags;
    const auto encode = [&flag](int delta, quint8 shortBit, quint8 sameBit, QByteArray& bytes) {
      if (delta == 0) {
        flag |= sameBit;
      } else if (std::abs(delta) <= 255) {
        flag |= shortBit | (delta > 0 ? sameBit : 0);
        bytes.append(char(std::abs(delta)));
      } else {
        AppendU16(bytes, quint16(qint16(delta)));
      }
    };
    encode(p.x - previous.x, kXShort, kXSame, xs);
    encode(p.y - previous.y, kYShort, kYSame, ys);
    flags.append(char(flag));
    previous = p;
  }
  return out + flags + xs + ys;
}

// Moves every point of every contour outwards, along the bisector of the
// normals of its two edges, so that each edge moves by the strength: the
// way a pen of that width would trace the outline. The direction of
// "outwards" follows from the glyph's winding, so a font drawn in either
// direction thickens; counters, wound the other way, shrink.
void Thicken(std::vector<Point>& points, const std::vector<quint16>& contourEnds, double strengthX, double strengthY) {
  double area = 0;
  std::size_t start = 0;
  for (quint16 end : contourEnds) {
    for (std::size_t i = start; i <= end; ++i) {
      const Point& a = points[i];
      const Point& b = points[i == end ? start : i + 1];
      area += double(a.x) * b.y - double(b.x) * a.y;
    }
    start = std::size_t(end) + 1;
  }
  const double outwards = area < 0 ? 1.0 : -1.0;  // TrueType winds its outer contours clockwise
  const std::vector<Point> original = points;
  start = 0;
  for (quint16 end : contourEnds) {
    const std::size_t n = std::size_t(end) + 1 - start;
    const auto at = [&](std::size_t i) -> const Point& { return original[start + i % n]; };
    for (std::size_t i = 0; i < n; ++i) {
      const Point& p = at(i);
      // The nearest points before and after that do not coincide with it.
      std::size_t back = 1, ahead = 1;
      while (back < n && at(i + n - back).x == p.x && at(i + n - back).y == p.y) ++back;
      while (ahead < n && at(i + ahead).x == p.x && at(i + ahead).y == p.y) ++ahead;
      if (back == n) break;  // a contour of one point
      const Point& before = at(i + n - back);
      const Point& after = at(i + ahead);
      const auto normal = [outwards](const Point& from, const Point& to, double& nx, double& ny) {
        const double dx = to.x - from.x, dy = to.y - from.y, length = std::hypot(dx, dy);
        nx = -dy / length * outwards;
        ny = dx / length * outwards;
      };
      double inX, inY, outX, outY;
      normal(before, p, inX, inY);
      normal(p, after, outX, outY);
      const double cosine = inX * outX + inY * outY;
      if (cosine < -0.9) continue;  // a spike turning back on itself has no outside
      double shiftX = (inX + outX) / (1 + cosine), shiftY = (inY + outY) / (1 + cosine);
      // Sharp corners would stretch into long spikes: keep the miter within
      // twice the strength.
      const double length = std::hypot(shiftX, shiftY);
      if (length > 2) {
        shiftX *= 2 / length;
        shiftY *= 2 / length;
      }
      Point& moved = points[start + i];
      moved.x = int(std::lround(p.x + shiftX * strengthX));
      moved.y = int(std::lround(p.y + shiftY * strengthY));
    }
    start = std::size_t(end) + 1;
  }
}

// Brings the glyph back to the top and bottom it had: bold letters stand on
// the baseline and reach the heights of the regular ones, only their
// horizontal strokes are thicker.
void KeepHeight(std::vector<Point>& points, const Box& was) {
  const Box is = BoxOf(points);
  if (is.yMax == is.yMin) return;
  const double scale = double(was.yMax - was.yMin) / (is.yMax - is.yMin);
  for (Point& p : points) p.y = was.yMin + int(std::lround((p.y - is.yMin) * scale));
}

}  // namespace

QByteArray EmboldenedTrueType(const QByteArray& file, double strengthX, double strengthY) {
  std::optional<SfntFont> font = ReadSfnt(file);
  if (!font) return {};
  std::map<quint32, QByteArray>& tables = font->tables;
  for (quint32 needed :
       {SfntTag("head"), SfntTag("maxp"), SfntTag("hhea"), SfntTag("hmtx"), SfntTag("loca"), SfntTag("glyf")})
    if (!tables.count(needed)) return {};
  QByteArray& head = tables[SfntTag("head")];
  QByteArray& hmtx = tables[SfntTag("hmtx")];
  const QByteArray& glyf = tables[SfntTag("glyf")];
  const QByteArray& loca = tables[SfntTag("loca")];
  const auto unitsPerEm = SfntReader(head).U16(18);
  const auto longOffsets = SfntReader(head).U16(50);
  const auto glyphCount = SfntReader(tables[SfntTag("maxp")]).U16(4);
  const auto metricCount = SfntReader(tables[SfntTag("hhea")]).U16(34);
  if (!unitsPerEm || !longOffsets || !glyphCount || !metricCount || *metricCount == 0 || *metricCount > *glyphCount)
    return {};
  if (hmtx.size() < 4 * *metricCount + 2 * (*glyphCount - *metricCount)) return {};
  const auto glyphStart = [&](int glyph) -> std::optional<quint32> {
    if (*longOffsets) return SfntReader(loca).U32(4 * glyph);
    const auto half = SfntReader(loca).U16(2 * glyph);
    return half ? std::optional<quint32>(2u * *half) : std::nullopt;
  };
  // A glyph's left side bearing in 'hmtx': in its metric pair, or in the
  // list of bearings after the last pair.
  const auto bearingAt = [&](int glyph) {
    return glyph < *metricCount ? 4 * glyph + 2 : 4 * *metricCount + 2 * (glyph - *metricCount);
  };

  std::vector<QByteArray> glyphs(*glyphCount);
  std::vector<int> composites;
  int growX = 0;  // the most any point moved sideways
  for (int g = 0; g < *glyphCount; ++g) {
    const auto from = glyphStart(g), to = glyphStart(g + 1);
    if (!from || !to || *to < *from || !SfntReader(glyf).Has(*from, *to - *from)) return {};
    glyphs[g] = glyf.mid(*from, *to - *from);
    if (glyphs[g].isEmpty()) continue;
    const auto contours = SfntReader(glyphs[g]).U16(0);
    const auto oldXMin = SfntReader(glyphs[g]).U16(2);
    if (!contours || !oldXMin) return {};
    if (qint16(*contours) < 0) {
      composites.push_back(g);
      continue;
    }
    std::optional<SimpleGlyph> simple = ParseSimple(glyphs[g], *contours);
    if (!simple) return {};
    if (simple->points.empty()) continue;
    const std::vector<Point> before = simple->points;
    Thicken(simple->points, simple->contourEnds, strengthX * *unitsPerEm, strengthY * *unitsPerEm);
    KeepHeight(simple->points, BoxOf(before));
    for (std::size_t i = 0; i < before.size(); ++i)
      growX = std::max(growX, std::abs(simple->points[i].x - before[i].x));
    glyphs[g] = EncodeSimple(*simple, glyphs[g]);
    // The bearing moves with the outline's left edge, so the glyph's origin
    // and advance stay where they were.
    const int shift = BoxOf(simple->points).xMin - qint16(*oldXMin);
    PutU16(hmtx, bearingAt(g), quint16(qint16(*SfntReader(hmtx).U16(bearingAt(g))) + shift));
  }
  // A composite is made of thickened glyphs: its box widens by at most what
  // any point moved, and its bearing with it.
  const auto widen = [growX](QByteArray& data, qsizetype xMinAt, qsizetype xMaxAt) {
    PutU16(data, xMinAt, quint16(qint16(qint16(*SfntReader(data).U16(xMinAt)) - growX)));
    PutU16(data, xMaxAt, quint16(qint16(qint16(*SfntReader(data).U16(xMaxAt)) + growX)));
  };
  for (int g : composites) {
    if (glyphs[g].size() < 10) return {};
    widen(glyphs[g], 2, 6);
    PutU16(hmtx, bearingAt(g), quint16(qint16(*SfntReader(hmtx).U16(bearingAt(g))) - growX));
  }

  QByteArray newGlyf, newLoca;
  for (const QByteArray& glyph : glyphs) {
    AppendU32(newLoca, quint32(newGlyf.size()));
    newGlyf.append(glyph);
    newGlyf.append(QByteArray((4 - glyph.size() % 4) % 4, '\0'));
  }
  AppendU32(newLoca, quint32(newGlyf.size()));
  tables[SfntTag("glyf")] = newGlyf;
  tables[SfntTag("loca")] = newLoca;
  PutU16(head, 50, 1);  // long offsets in 'loca'
  // The font's box and the extremes of the bearings and extents widen as
  // the glyphs' boxes did.
  widen(head, 36, 40);
  QByteArray& hhea = tables[SfntTag("hhea")];
  for (const auto& [field, grow] : {std::pair{12, -growX}, std::pair{14, -growX}, std::pair{16, growX}})
    PutU16(hhea, field, quint16(qint16(qint16(*SfntReader(hhea).U16(field)) + grow)));

  return WriteSfnt(*std::move(font));
}

bool CarriesOutlinesOf(const QByteArray& font, const QByteArray& other) {
  // At a pixel size of the em's units the outlines are the design's own.
  constexpr qreal kUnitsPerEm = 2048;
  const QRawFont a(font, kUnitsPerEm, QFont::PreferNoHinting);
  const QRawFont b(other, kUnitsPerEm, QFont::PreferNoHinting);
  if (!a.isValid() || !b.isValid()) return false;
  for (const QChar letter : QStringLiteral("Hoe")) {
    const QList<quint32> glyphA = a.glyphIndexesForString(QString(letter));
    const QList<quint32> glyphB = b.glyphIndexesForString(QString(letter));
    if (glyphA.size() != 1 || glyphB.size() != 1 || glyphA[0] == 0 || glyphB[0] == 0) return false;
    if (a.pathForGlyph(glyphA[0]) != b.pathForGlyph(glyphB[0])) return false;
  }
  return true;
}

}  // namespace platform

#include "platform/fonts_embolden.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>
#include <string>

#include "platform/fonts.h"

namespace {

QByteArray TahomaBold() {
  QFile file(QString::fromStdString(std::string(platform::kTahomaFolder) + "/tahomabd.ttf"));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// At a pixel size of 2048 the font's design units are pixels.
constexpr double kUnitsPerEm = 2048;

TEST(EmboldenedTrueType, RefusesWhatIsNoTrueTypeFont) {
  EXPECT_TRUE(platform::EmboldenedTrueType(QByteArray(), 0.035, 0.018).isEmpty());
  EXPECT_TRUE(platform::EmboldenedTrueType(QByteArray("not a font at all, only words"), 0.035, 0.018).isEmpty());
  const QByteArray font = TahomaBold();
  ASSERT_FALSE(font.isEmpty()) << "fonts-wine is missing; scripts/install-deps installs it";
  // Cut off in the middle of its tables.
  EXPECT_TRUE(platform::EmboldenedTrueType(font.left(font.size() / 2), 0.035, 0.018).isEmpty());
}

// Straight stems move by the strength on each side: "H", "l" and "I" grow by
// twice the strength across and up and down; every advance stays.
TEST(EmboldenedTrueType, ThickensOutlinesAndKeepsEveryAdvance) {
  const QByteArray font = TahomaBold();
  ASSERT_FALSE(font.isEmpty()) << "fonts-wine is missing; scripts/install-deps installs it";
  const QRawFont before(font, kUnitsPerEm, QFont::PreferNoHinting);
  const QRawFont after(platform::EmboldenedTrueType(font, 0.035, 0.018), kUnitsPerEm, QFont::PreferNoHinting);
  ASSERT_TRUE(before.isValid());
  ASSERT_TRUE(after.isValid());
  EXPECT_EQ(after.familyName(), "Tahoma");
  EXPECT_EQ(after.weight(), before.weight());

  const double acrossGrowth = 2 * 0.035 * kUnitsPerEm;  // 143.4
  const double upDownGrowth = 2 * 0.018 * kUnitsPerEm;  // 73.7
  for (const QChar letter : QStringLiteral("HlI")) {
    const quint32 glyph = before.glyphIndexesForString(letter).at(0);
    const QRectF was = before.pathForGlyph(glyph).boundingRect();
    const QRectF is = after.pathForGlyph(glyph).boundingRect();
    EXPECT_NEAR(is.width() - was.width(), acrossGrowth, 2) << letter.toLatin1();
    EXPECT_NEAR(is.height() - was.height(), upDownGrowth, 2) << letter.toLatin1();
    // Centred on the old outline: the origin stays where it was.
    EXPECT_NEAR(is.center().x(), was.center().x(), 1) << letter.toLatin1();
  }

  // The counter of "o" shrinks as its ring thickens.
  const quint32 o = before.glyphIndexesForString(QStringLiteral("o")).at(0);
  const QPointF middle = before.pathForGlyph(o).boundingRect().center();
  const auto ringAcross = [&middle](const QPainterPath& path) {
    double ink = 0;
    for (double x = path.boundingRect().left(); x < path.boundingRect().right(); x += 1)
      ink += path.contains(QPointF(x, middle.y())) ? 1 : 0;
    return ink;
  };
  EXPECT_NEAR(ringAcross(after.pathForGlyph(o)) - ringAcross(before.pathForGlyph(o)), 2 * acrossGrowth, 6);

  const QByteArray maxp = before.fontTable("maxp");
  ASSERT_GE(maxp.size(), 6);
  QList<quint32> glyphs;
  for (quint32 glyph = 0; glyph < qFromBigEndian<quint16>(maxp.constData() + 4); ++glyph) glyphs.append(glyph);
  EXPECT_EQ(after.advancesForGlyphIndexes(glyphs), before.advancesForGlyphIndexes(glyphs));
}

}  // namespace

#include "platform/fonts_embolden.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPainterPath>
#include <QRawFont>
#include <QtEndian>
#include <string>

#include "platform/fonts.h"

namespace {

QByteArray TahomaFile(const char* name) {
  QFile file(QString::fromStdString(std::string(platform::kTahomaFolder) + "/" + name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray TahomaBold() { return TahomaFile("tahomabd.ttf"); }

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
// twice the strength across and keep their height; every advance stays.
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
  for (const QChar letter : QStringLiteral("HlI")) {
    const quint32 glyph = before.glyphIndexesForString(letter).at(0);
    const QRectF was = before.pathForGlyph(glyph).boundingRect();
    const QRectF is = after.pathForGlyph(glyph).boundingRect();
    EXPECT_NEAR(is.width() - was.width(), acrossGrowth, 2) << letter.toLatin1();
    EXPECT_EQ(is.top(), was.top()) << letter.toLatin1();
    EXPECT_EQ(is.bottom(), was.bottom()) << letter.toLatin1();
    // Centred on the old outline: the origin stays where it was.
    EXPECT_NEAR(is.center().x(), was.center().x(), 1) << letter.toLatin1();
  }

  // The counter of "o" shrinks as its ring thickens: across by the stems'
  // growth on either side, up and down by less, as the letter keeps its height.
  const quint32 o = before.glyphIndexesForString(QStringLiteral("o")).at(0);
  const QRectF box = before.pathForGlyph(o).boundingRect();
  const auto ringAlong = [&box](const QPainterPath& path, bool across) {
    double ink = 0;
    for (double t = -box.width(); t < box.width(); t += 1)
      ink += path.contains(across ? QPointF(box.center().x() + t, box.center().y())
                                  : QPointF(box.center().x(), box.center().y() + t));
    return ink;
  };
  EXPECT_NEAR(ringAlong(after.pathForGlyph(o), true) - ringAlong(before.pathForGlyph(o), true), 2 * acrossGrowth, 6);
  const double upDown = ringAlong(after.pathForGlyph(o), false) - ringAlong(before.pathForGlyph(o), false);
  EXPECT_GT(upDown, 2 * 0.018 * kUnitsPerEm);
  EXPECT_LT(upDown, 4 * 0.018 * kUnitsPerEm);

  const QByteArray maxp = before.fontTable("maxp");
  ASSERT_GE(maxp.size(), 6);
  QList<quint32> glyphs;
  for (quint32 glyph = 0; glyph < qFromBigEndian<quint16>(maxp.constData() + 4); ++glyph) glyphs.append(glyph);
  EXPECT_EQ(after.advancesForGlyphIndexes(glyphs), before.advancesForGlyphIndexes(glyphs));
}

// Debian's bold file draws the regular face's outlines and is thickened; a
// bold file with outlines of its own (here: the thickened one) is not
// thickened again, nor is data that is no font.
TEST(EmboldenedTrueType, ThickensOnlyABoldFileThatCarriesTheRegularOutlines) {
  const QByteArray regular = TahomaFile("tahoma.ttf");
  const QByteArray bold = TahomaBold();
  ASSERT_FALSE(regular.isEmpty() || bold.isEmpty()) << "fonts-wine is missing; scripts/install-deps installs it";
  EXPECT_TRUE(platform::CarriesOutlinesOf(bold, regular));
  EXPECT_FALSE(platform::CarriesOutlinesOf(platform::EmboldenedTrueType(bold, 0.035, 0.018), regular));
  EXPECT_FALSE(platform::CarriesOutlinesOf(QByteArray("not a font"), regular));
}

}  // namespace

#include "platform/fonts_strikes.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QtEndian>
#include <string>
#include <vector>

#include "platform/fonts.h"

namespace {

QByteArray FontFile(const char* name) {
  QFile file(QString::fromStdString(std::string(platform::kTahomaFolder) + "/" + name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A table of a font file, found through its table directory.
QByteArray Table(const QByteArray& font, const char* tag) {
  const auto u16 = [&font](qsizetype at) { return qFromBigEndian<quint16>(font.constData() + at); };
  const auto u32 = [&font](qsizetype at) { return qFromBigEndian<quint32>(font.constData() + at); };
  for (int i = 0; i < u16(4); ++i)
    if (font.mid(12 + 16 * i, 4) == tag) return font.mid(u32(12 + 16 * i + 8), u32(12 + 16 * i + 12));
  return {};
}

// Each strike of the bitmap location table as (pixels per em, the header of
// its first index subtable: index format, image format, image data offset).
struct Strike {
  int ppem;
  QByteArray firstIndexHeader;
};
std::vector<Strike> Strikes(const QByteArray& font) {
  const QByteArray eblc = Table(font, "EBLC");
  std::vector<Strike> strikes;
  for (quint32 s = 0; s < qFromBigEndian<quint32>(eblc.constData() + 4); ++s) {
    const qsizetype record = 8 + 48 * qsizetype(s);
    const quint32 array = qFromBigEndian<quint32>(eblc.constData() + record);
    const quint32 first = qFromBigEndian<quint32>(eblc.constData() + array + 4);
    strikes.push_back({quint8(eblc[record + 44]), eblc.mid(array + first, 8)});
  }
  return strikes;
}

std::vector<int> Sizes(const std::vector<Strike>& strikes) {
  std::vector<int> sizes;
  for (const Strike& strike : strikes) sizes.push_back(strike.ppem);
  return sizes;
}

// Debian's Tahoma Bold brings the regular face's bitmaps for 13, 15 and 16
// pixels (their advances are the regular face's, about an eighth narrower
// than the bold outlines'); its own bold ones for 9 to 12 stay, each still
// finding its index.
TEST(FontStrikes, TheRegularFacesBitmapsLeaveTahomaBold) {
  const QByteArray bold = FontFile("tahomabd.ttf");
  ASSERT_FALSE(bold.isEmpty()) << "fonts-wine is missing; scripts/install-deps installs it";
  const std::vector<Strike> before = Strikes(bold);
  ASSERT_EQ(Sizes(before), (std::vector<int>{9, 10, 11, 12, 13, 15, 16}));
  const std::vector<Strike> after = Strikes(platform::WithoutForeignStrikes(bold));
  ASSERT_EQ(Sizes(after), (std::vector<int>{9, 10, 11, 12}));
  for (std::size_t i = 0; i < after.size(); ++i)
    EXPECT_EQ(after[i].firstIndexHeader, before[i].firstIndexHeader) << after[i].ppem;
}

TEST(FontStrikes, AFaceWithItsOwnBitmapsAndWhatIsNoFontStayAsTheyAre) {
  const QByteArray regular = FontFile("tahoma.ttf");
  ASSERT_FALSE(regular.isEmpty()) << "fonts-wine is missing; scripts/install-deps installs it";
  EXPECT_EQ(platform::WithoutForeignStrikes(regular), regular);
  const QByteArray words("not a font at all, only words");
  EXPECT_EQ(platform::WithoutForeignStrikes(words), words);
  EXPECT_EQ(platform::WithoutForeignStrikes(QByteArray()), QByteArray());
}

}  // namespace

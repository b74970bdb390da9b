#include "platform/fonts_strikes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "platform/fonts_sfnt.h"

namespace platform {
namespace {

constexpr int kStrikeRecordSize = 48;
constexpr double kMostStray = 0.8;  // pixels, on average over the glyphs

// The advance of each glyph of a strike with an image, in pixels, as
// (glyph, advance); nothing when its index holds a format not read here.
std::optional<std::vector<std::pair<int, int>>> StrikeAdvances(const QByteArray& eblc, const QByteArray& ebdt,
                                                               int strike) {
  const SfntReader index(eblc), images(ebdt);
  const qsizetype record = 8 + kStrikeRecordSize * strike;
  const auto arrayAt = index.U32(record);
  const auto subtables = index.U32(record + 8);
  if (!arrayAt || !subtables) return std::nullopt;
  std::vector<std::pair<int, int>> advances;
  for (quint32 s = 0; s < *subtables; ++s) {
    const qsizetype entry = *arrayAt + 8 * qsizetype(s);
    const auto first = index.U16(entry), last = index.U16(entry + 2);
    const auto extra = index.U32(entry + 4);
    if (!first || !last || !extra || *last < *first) return std::nullopt;
    const qsizetype header = *arrayAt + qsizetype(*extra);
    const auto indexFormat = index.U16(header), imageFormat = index.U16(header + 2);
    const auto imagesAt = index.U32(header + 4);
    if (!indexFormat || !imageFormat || !imagesAt) return std::nullopt;
    // Formats 1 and 3 list each glyph's image by offset (4 or 2 bytes); the
    // image formats with the glyph's metrics in front hold its advance in
    // their fifth byte.
    if ((*indexFormat != 1 && *indexFormat != 3) || *imageFormat == 5 || *imageFormat > 9) return std::nullopt;
    const int width = *indexFormat == 1 ? 4 : 2;
    const auto offsetOf = [&](int i) -> std::optional<quint32> {
      if (width == 4) return index.U32(header + 8 + 4 * i);
      const auto half = index.U16(header + 8 + 2 * i);
      return half ? std::optional<quint32>(*half) : std::nullopt;
    };
    for (int glyph = *first; glyph <= *last; ++glyph) {
      const auto from = offsetOf(glyph - *first), to = offsetOf(glyph - *first + 1);
      if (!from || !to) return std::nullopt;
      if (*to == *from) continue;  // no image
      const auto advance = images.U8(qsizetype(*imagesAt) + *from + 4);
      if (!advance) return std::nullopt;
      advances.emplace_back(glyph, *advance);
    }
  }
  return advances;
}

}  // namespace

QByteArray WithoutForeignStrikes(const QByteArray& file) {
  std::optional<SfntFont> font = ReadSfnt(file);
  if (!font) return file;
  auto& tables = font->tables;
  const auto eblc = tables.find(SfntTag("EBLC")), ebdt = tables.find(SfntTag("EBDT"));
  const auto head = tables.find(SfntTag("head")), hhea = tables.find(SfntTag("hhea")),
             hmtx = tables.find(SfntTag("hmtx"));
  if (eblc == tables.end() || ebdt == tables.end() || head == tables.end() || hhea == tables.end() ||
      hmtx == tables.end())
    return file;
  const auto unitsPerEm = SfntReader(head->second).U16(18);
  const auto metricCount = SfntReader(hhea->second).U16(34);
  const auto strikes = SfntReader(eblc->second).U32(4);
  if (!unitsPerEm || *unitsPerEm == 0 || !metricCount || *metricCount == 0 || !strikes ||
      !SfntReader(eblc->second).Has(8, kStrikeRecordSize * qsizetype(*strikes)))
    return file;
  // A glyph past the last metric pair advances as the last one does.
  const auto advanceOf = [&](int glyph) {
    return SfntReader(hmtx->second).U16(4 * std::min(glyph, int(*metricCount) - 1));
  };

  std::vector<int> kept;
  for (int strike = 0; strike < int(*strikes); ++strike) {
    const auto ppem = SfntReader(eblc->second).U8(8 + kStrikeRecordSize * strike + 44);
    const auto advances = StrikeAdvances(eblc->second, ebdt->second, strike);
    double stray = 0;
    bool known = ppem && advances && !advances->empty();
    for (std::size_t i = 0; known && i < advances->size(); ++i) {
      const auto own = advanceOf((*advances)[i].first);
      known = own.has_value();
      if (known) stray += std::abs((*advances)[i].second - double(*own) * *ppem / *unitsPerEm);
    }
    if (!known || stray / double(advances->size()) <= kMostStray) kept.push_back(strike);
  }
  if (kept.size() == *strikes) return file;

  // The kept records move up; the index data behind them stays where it is,
  // so their offsets to it shrink by the records left out.
  const QByteArray& old = eblc->second;
  const qsizetype dropped = kStrikeRecordSize * qsizetype(*strikes - kept.size());
  QByteArray index = old.left(8);
  PutU32(index, 4, quint32(kept.size()));
  for (int strike : kept) {
    QByteArray record = old.mid(8 + kStrikeRecordSize * strike, kStrikeRecordSize);
    PutU32(record, 0, quint32(qsizetype(*SfntReader(record).U32(0)) - dropped));
    index.append(record);
  }
  index.append(old.mid(8 + kStrikeRecordSize * qsizetype(*strikes)));
  eblc->second = index;
  return WriteSfnt(*std::move(font));
}

}  // namespace platform

#include "platform/fonts_sfnt.h"

namespace platform {
namespace {

quint32 CheckSum(const QByteArray& data) {
  quint32 sum = 0;
  for (qsizetype i = 0; i < data.size(); i += 4) {
    quint32 word = 0;
    for (qsizetype j = 0; j < 4; ++j) word = word << 8 | (i + j < data.size() ? quint8(data[i + j]) : 0u);
    sum += word;
  }
  return sum;
}

}  // namespace

std::optional<SfntFont> ReadSfnt(const QByteArray& file) {
  const SfntReader in(file);
  const auto version = in.U32(0);
  const auto count = in.U16(4);
  if (!version || !count) return std::nullopt;
  SfntFont font{*version, {}};
  for (int i = 0; i < *count; ++i) {
    const auto tag = in.U32(12 + 16 * i), offset = in.U32(12 + 16 * i + 8), length = in.U32(12 + 16 * i + 12);
    if (!tag || !offset || !length || !in.Has(*offset, *length)) return std::nullopt;
    font.tables[*tag] = file.mid(*offset, *length);
  }
  return font;
}

QByteArray WriteSfnt(SfntFont font) {
  const quint16 count = quint16(font.tables.size());
  quint16 power = 1, log2 = 0;
  while (power * 2 <= count) power *= 2, ++log2;
  QByteArray file;
  AppendU32(file, font.version);
  AppendU16(file, count);
  AppendU16(file, quint16(power * 16));
  AppendU16(file, log2);
  AppendU16(file, quint16(count * 16 - power * 16));
  const auto head = font.tables.find(SfntTag("head"));
  if (head != font.tables.end() && head->second.size() >= 12) PutU32(head->second, 8, 0);
  qsizetype offset = 12 + 16 * count;
  qsizetype headAt = -1;
  for (const auto& [tag, data] : font.tables) {  // the map keeps the tags in order
    AppendU32(file, tag);
    AppendU32(file, CheckSum(data));
    AppendU32(file, quint32(offset));
    AppendU32(file, quint32(data.size()));
    if (head != font.tables.end() && tag == head->first) headAt = offset;
    offset += (data.size() + 3) / 4 * 4;
  }
  for (const auto& [tag, data] : font.tables) {
    file.append(data);
    file.append(QByteArray((4 - data.size() % 4) % 4, '\0'));
  }
  if (headAt >= 0 && head->second.size() >= 12) PutU32(file, headAt + 8, 0xB1B0AFBAu - CheckSum(file));
  return file;
}

}  // namespace platform

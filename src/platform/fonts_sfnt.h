// The tables of a TrueType font file, read and put together again, for the
// platform's changes to font files in memory.
#pragma once

#include <QByteArray>
#include <QtEndian>
#include <map>
#include <optional>

namespace platform {

// Big-endian numbers within a byte array; reads outside the data give
// nothing.
class SfntReader {
 public:
  explicit SfntReader(const QByteArray& data) : data_(data) {}
  bool Has(qsizetype offset, qsizetype length) const {
    return offset >= 0 && length >= 0 && offset <= data_.size() - length;
  }
  std::optional<quint8> U8(qsizetype offset) const {
    if (!Has(offset, 1)) return std::nullopt;
    return quint8(data_[offset]);
  }
  std::optional<quint16> U16(qsizetype offset) const {
    if (!Has(offset, 2)) return std::nullopt;
    return qFromBigEndian<quint16>(data_.constData() + offset);
  }
  std::optional<quint32> U32(qsizetype offset) const {
    if (!Has(offset, 4)) return std::nullopt;
    return qFromBigEndian<quint32>(data_.constData() + offset);
  }

 private:
  const QByteArray& data_;
};

inline void PutU16(QByteArray& data, qsizetype offset, quint16 value) {
  qToBigEndian<quint16>(value, data.data() + offset);
}
inline void PutU32(QByteArray& data, qsizetype offset, quint32 value) {
  qToBigEndian<quint32>(value, data.data() + offset);
}
inline void AppendU16(QByteArray& data, quint16 value) {
  data.append(char(value >> 8));
  data.append(char(value & 0xFF));
}
inline void AppendU32(QByteArray& data, quint32 value) {
  AppendU16(data, quint16(value >> 16));
  AppendU16(data, quint16(value & 0xFFFF));
}

constexpr quint32 SfntTag(const char (&name)[5]) {
  return quint32(quint8(name[0])) << 24 | quint32(quint8(name[1])) << 16 | quint32(quint8(name[2])) << 8 |
         quint8(name[3]);
}

struct SfntFont {
  quint32 version = 0;
  std::map<quint32, QByteArray> tables;  // by tag
};

// The font's tables; nothing when its table directory does not fit the data.
std::optional<SfntFont> ReadSfnt(const QByteArray& file);
// The font file put together from its tables, with their check sums and the
// whole file's check sum adjustment in 'head'.
QByteArray WriteSfnt(SfntFont font);

}  // namespace platform

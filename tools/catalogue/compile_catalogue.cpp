// Compiles the readable catalogue dump (data/catalogue/*.tsv) into the one
// read-only block the program embeds:
//   for each fire class: int32 row count, then per row
//   five int32 key rows (model, surface, layer variant, profile, height) and
//   the int32 start of its record in the record bytes;
//   then int32 length of the record bytes and the bytes themselves.
// All integers little-endian. Each row's tagged columns are read into the
// program's cross-section record, which the program's own encoder writes, so
// the record's byte layout exists only there.
//
//   compile_catalogue OUT r0.tsv r30.tsv r60.tsv r90.tsv
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "section/model/cross_section_record.h"

namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "compile_catalogue: %s: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(bits >> shift));
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

// A whole number that fits the field it goes into.
template <typename Int>
Int WholeNumber(const std::string& where, const std::string& text) {
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0') Fail(where, "not a whole number: " + text);
  if (value < std::numeric_limits<Int>::min() || value > std::numeric_limits<Int>::max()) {
    Fail(where, "out of range for its field: " + text);
  }
  return static_cast<Int>(value);
}

// The tagged columns of one row (from column 5 on). The record is read field
// by field from them: each column is opened once, must hold exactly the
// values taken from it, and none may be left over.
class RowColumns {
 public:
  RowColumns(std::string where, const std::vector<std::string>& columns) : where_(std::move(where)) {
    for (size_t c = 4; c < columns.size(); ++c) {
      const size_t colon = columns[c].find(':');
      if (colon == std::string::npos) Fail(where_, "column without tag: " + columns[c]);
      const std::string tag = columns[c].substr(0, colon);
      const std::string rest = columns[c].substr(colon + 1);
      if (!columns_.emplace(tag, rest.empty() ? std::vector<std::string>{} : Split(rest, ' ')).second) {
        Fail(where_, "column " + tag + " twice");
      }
    }
  }

  void Open(const std::string& tag) {
    CloseColumn();
    const auto column = columns_.find(tag);
    if (column == columns_.end()) Fail(where_, "no column " + tag);
    tag_ = tag;
    values_ = std::move(column->second);
    next_ = 0;
    columns_.erase(column);
  }
  void Byte(std::int8_t& value) { value = WholeNumber<std::int8_t>(where_, Next()); }
  void Long(std::int32_t& value) { value = WholeNumber<std::int32_t>(where_, Next()); }
  void Float(float& value) {
    const std::string& text = Next();
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0') Fail(where_, "not a number: " + text);
  }
  void Finish() {
    CloseColumn();
    if (!columns_.empty()) Fail(where_, "column " + columns_.begin()->first + " is not part of the record");
  }

 private:
  const std::string& Next() {
    if (next_ == values_.size()) Fail(where_, "column " + tag_ + " holds too few values");
    return values_[next_++];
  }
  void CloseColumn() {
    if (next_ != values_.size()) Fail(where_, "column " + tag_ + " holds too many values");
  }

  std::string where_;
  std::map<std::string, std::vector<std::string>> columns_;
  std::string tag_;
  std::vector<std::string> values_;
  size_t next_ = 0;
};

void ReadLayer(RowColumns& row, CrossSectionLayerRecord& layer) {
  row.Long(layer.IsCrossLayer);
  row.Long(layer.MaterialIndex);
  row.Float(layer.Thickness);
  row.Long(layer.CrossLayerShare);
  for (std::int32_t& width : layer.BoardWidth) row.Long(width);
  row.Long(layer.NetWidth);
  row.Long(layer.LayerValueA);
  row.Long(layer.ContactJointWidth);
  row.Long(layer.LayerValueB);
}

void ReadBoards(RowColumns& row, CrossBoardRecord& boards) {
  row.Long(boards.Width);
  row.Byte(boards.Check);
}

// The columns as data/catalogue/README.md lists them. Every catalogue record
// is in board-detail mode and holds its marker, so the columns of the detail
// blocks are always there.
CrossSectionRecord ReadRecord(const std::string& where, RowColumns& row) {
  CrossSectionRecord r;
  row.Open("head");
  row.Byte(r.LayerCount);
  if (r.LayerCount < 1 || r.LayerCount > 8) Fail(where, "layer count outside 1..8");
  row.Float(r.ElementWidth);
  row.Float(r.Reserved);
  row.Byte(r.BoardDetailMode);
  const int n = r.LayerCount;
  for (int i = 1; i <= n; ++i) {
    // Appended rather than "L" + std::to_string(i), for which g++ 12 at -O3
    // warns falsely of an overlapping copy inside the string (-Wrestrict).
    row.Open(std::string("L").append(std::to_string(i)));
    ReadLayer(row, r.Layer(i));
  }
  row.Open("ref");
  for (float* value : {&r.UnitShear, &r.UnitMoment, &r.EffectiveLength, &r.StrengthFactorA}) row.Float(*value);
  row.Byte(r.FingerJointBottom);
  for (float* value : {&r.StrengthFactorB, &r.ExtraDeadLoad, &r.MaterialDivisor}) row.Float(*value);
  row.Byte(r.FingerJointTop);
  row.Open("blockjoints");
  for (int k = 0; k < n; ++k) row.Byte(r.BlockJoints[size_t(k)]);
  row.Open("marker");
  row.Byte(r.Marker);
  if (!r.DetailMode() || r.Marker != kRecordMarker) Fail(where, "not in board-detail mode with its marker, as every catalogue record is");
  row.Open("glulam");
  for (int i = 1; i <= n - 1; ++i) {
    row.Byte(r.Joints[size_t(i - 1)].Option);
    row.Byte(r.Joints[size_t(i - 1)].Item);
  }
  row.Open("top");
  row.Byte(r.TopCrossLayer);
  if (r.HasTopBlock()) {
    for (float* value : {&r.TopThickness, &r.TopOffset, &r.TopWidth}) row.Float(*value);
  }
  row.Open("bottom");
  row.Byte(r.AcousticBottom);
  if (r.HasBottomBlock()) {
    for (float* value : {&r.BottomThicknessLow, &r.BottomThicknessHigh, &r.BottomOffset, &r.BottomWidth}) {
      row.Float(*value);
    }
  }
  if (r.HasTopBlock()) {
    row.Open("qltop");
    row.Float(r.TopShare);
  }
  if (r.HasBottomBlock()) {
    row.Open("qlbottom");
    row.Float(r.BottomShare);
    row.Byte(r.BottomSlots);
  }
  row.Open("fill");
  row.Byte(r.FillKind);
  row.Byte(r.AutoFillArea);
  row.Float(r.FillArea);
  row.Open("crossboards");
  for (int i = 2; i <= n - 1; ++i) ReadBoards(row, r.CrossBoards[size_t(i)]);
  if (r.HasTopBlock()) {
    row.Open("topboards");
    ReadBoards(row, r.TopCrossBoards);
  }
  if (r.HasBottomBlock()) {
    row.Open("bottomboards");
    ReadBoards(row, r.BottomCrossBoards);
  }
  row.Open("dims");
  row.Long(r.Absorber);
  row.Long(r.DimensionLineA);
  row.Long(r.DimensionLineB);
  row.Finish();
  return r;
}

// A record the program would refuse, or read differently, must not reach the
// block: the build fails on it instead of the element load.
void CompileRecord(const std::string& where, const std::vector<std::string>& columns, std::vector<std::uint8_t>& out) {
  RowColumns row(where, columns);
  const CrossSectionRecord record = ReadRecord(where, row);
  const std::vector<std::uint8_t> bytes = EncodeCrossSectionRecord(record);
  const std::optional<DecodedCrossSectionRecord> decoded = DecodeCrossSectionRecord(bytes, RecordSource::Catalogue);
  if (!decoded || decoded->Size != bytes.size() || !(decoded->Record == record)) {
    Fail(where, "the program would not read the record back as written");
  }
  out.insert(out.end(), bytes.begin(), bytes.end());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: compile_catalogue OUT r0.tsv r30.tsv r60.tsv r90.tsv\n");
    return 2;
  }
  std::vector<std::uint8_t> index;
  std::vector<std::uint8_t> records;
  for (int table = 0; table < 4; ++table) {
    std::ifstream in(argv[2 + table]);
    if (!in) Fail(argv[2 + table], "cannot be read");
    std::vector<std::uint8_t> rows;
    std::int32_t count = 0;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
      ++lineNumber;
      if (line.empty()) continue;
      const std::string where = std::string(argv[2 + table]) + ":" + std::to_string(lineNumber);
      const std::vector<std::string> columns = Split(line, '\t');
      if (columns.size() < 5) Fail(where, "too few columns");
      const std::vector<std::string> key = Split(columns[3], ' ');
      if (key.size() != 5) Fail(where, "key of five rows expected");
      for (const std::string& row : key) PutInt32(rows, WholeNumber<std::int32_t>(where, row));
      PutInt32(rows, static_cast<std::int32_t>(records.size()));
      CompileRecord(where, columns, records);
      ++count;
    }
    PutInt32(index, count);
    index.insert(index.end(), rows.begin(), rows.end());
  }
  PutInt32(index, static_cast<std::int32_t>(records.size()));
  index.insert(index.end(), records.begin(), records.end());
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char*>(index.data()), std::streamsize(index.size()));
  if (!out) Fail(argv[1], "cannot be written");
  return 0;
}

// Compiles the readable catalogue dump (data/catalogue/*.tsv) into the one
// read-only block the program embeds:
//   for each fire class: int32 row count, then per row
//   five int32 key rows (model, surface, layer variant, profile, height) and
//   the int32 start of its record in the record bytes;
//   then int32 length of the record bytes and the bytes themselves.
// All integers little-endian. Each record is written field by field as its
// tagged columns give it; the tags fix the types.
//
//   compile_catalogue OUT r0.tsv r30.tsv r60.tsv r90.tsv
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Type { Byte, Long, Float };

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "compile_catalogue: %s: %s\n", where.c_str(), what.c_str());
  std::exit(1);
}

void PutInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
  const auto bits = static_cast<std::uint32_t>(value);
  for (int shift = 0; shift < 32; shift += 8) out.push_back(std::uint8_t(bits >> shift));
}

void PutFloat(std::vector<std::uint8_t>& out, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  PutInt32(out, static_cast<std::int32_t>(bits));
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream stream(text);
  while (std::getline(stream, part, separator)) parts.push_back(part);
  return parts;
}

std::int32_t WholeNumber(const std::string& where, const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0') Fail(where, "not a whole number: " + text);
  return static_cast<std::int32_t>(value);
}

// The types of a tagged column, in order; conditional parts follow from the
// values already read (a block check of 1 adds its dimensions).
std::vector<Type> ColumnTypes(const std::string& tag, const std::vector<std::string>& values, int layers) {
  using T = Type;
  if (tag == "head") return {T::Byte, T::Float, T::Float, T::Byte};
  if (tag.size() > 1 && tag[0] == 'L') {
    std::vector<T> types = {T::Long, T::Long, T::Float, T::Long};
    types.insert(types.end(), 13, T::Long);  // boards b1..b6, joints f1..f7
    types.insert(types.end(), 4, T::Long);   // net width, value A, contact width, value B
    return types;
  }
  if (tag == "ref") return {T::Float, T::Float, T::Float, T::Float, T::Byte, T::Float, T::Float, T::Float, T::Byte};
  if (tag == "blockjoints") return std::vector<T>(size_t(layers), T::Byte);
  if (tag == "marker") return {T::Byte};
  if (tag == "glulam") return std::vector<T>(size_t(2 * std::max(layers - 1, 0)), T::Byte);
  if (tag == "top") return values.size() > 1 ? std::vector<T>{T::Byte, T::Float, T::Float, T::Float} : std::vector<T>{T::Byte};
  if (tag == "bottom") {
    return values.size() > 1 ? std::vector<T>{T::Byte, T::Float, T::Float, T::Float, T::Float} : std::vector<T>{T::Byte};
  }
  if (tag == "qltop") return {T::Float};
  if (tag == "qlbottom") return {T::Float, T::Byte};
  if (tag == "fill") return {T::Byte, T::Byte, T::Float};
  if (tag == "crossboards") {
    std::vector<T> types;
    for (int i = 2; i <= layers - 1; ++i) types.insert(types.end(), {T::Long, T::Byte});
    return types;
  }
  if (tag == "topboards" || tag == "bottomboards") return {T::Long, T::Byte};
  if (tag == "dims") return {T::Long, T::Long, T::Long};
  return {};
}

void CompileRecord(const std::string& where, const std::vector<std::string>& columns, std::vector<std::uint8_t>& out) {
  int layers = 0;
  for (size_t c = 4; c < columns.size(); ++c) {
    const size_t colon = columns[c].find(':');
    if (colon == std::string::npos) Fail(where, "column without tag: " + columns[c]);
    const std::string tag = columns[c].substr(0, colon);
    const std::string rest = columns[c].substr(colon + 1);
    const std::vector<std::string> values = rest.empty() ? std::vector<std::string>{} : Split(rest, ' ');
    if (tag == "head" && !values.empty()) layers = WholeNumber(where, values[0]);
    const std::vector<Type> types = ColumnTypes(tag, values, layers);
    if (types.size() != values.size()) Fail(where, "column " + tag + " holds " + std::to_string(values.size()) + " values");
    for (size_t v = 0; v < values.size(); ++v) {
      switch (types[v]) {
        case Type::Byte: out.push_back(std::uint8_t(static_cast<std::int8_t>(WholeNumber(where, values[v])))); break;
        case Type::Long: PutInt32(out, WholeNumber(where, values[v])); break;
        case Type::Float: {
          char* end = nullptr;
          const float value = std::strtof(values[v].c_str(), &end);
          if (*end != '\0') Fail(where, "not a number: " + values[v]);
          PutFloat(out, value);
          break;
        }
      }
    }
  }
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
      for (const std::string& row : key) PutInt32(rows, WholeNumber(where, row));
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

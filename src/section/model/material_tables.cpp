#include <algorithm>
#include <string>
#include <vector>

#include "platform/text.h"
#include "section/model/material_table.h"

// The two texts differ only in f_t90k and in the EC text's closing note.
const std::string_view DinMaterialText =
    "Anzahl Materialien\r\n"
    "4\r\n"
    "sortkl\tE_0m\tG_mean\tGr\tf_mk\tf_t0k\tf_t90k\tf_c0k\tf_c90k\tf_vk\tf_rk\r\n"
    "C24\t11000\t690\t50\t24\t14\t0.4\t21\t2.5\t2.0\t1.1\r\n"
    "C30\t12000\t750\t50\t30\t18\t0.4\t23\t2.7\t2.0\t1.1\r\n"
    "GL24h\t11600\t720\t50\t24\t16.5\t0.5\t24\t2.7\t2.5\t1.1\r\n"
    "Akustik-WT \t12000\t750\t50\t30\t18\t0.4\t23\t2.7\t2.0\t1.1";

const std::string_view EcMaterialText =
    "Anzahl Materialien\r\n"
    "4\r\n"
    "sortkl\tE_0m\tG_mean\tGr\tf_mk\tf_t0k\tf_t90k\tf_c0k\tf_c90k\tf_vk\tf_rk\r\n"
    "C24\t11000\t690\t50\t24\t14\t0.5\t21\t2.5\t2.0\t1.1\r\n"
    "C30\t12000\t750\t50\t30\t18\t0.6\t23\t2.7\t2.0\t1.1\r\n"
    "GL24h\t11600\t720\t50\t24\t16.5\t0.5\t24\t2.7\t2.5\t1.1\r\n"
    "Akustik-WT \t12000\t750\t50\t30\t18\t0.6\t23\t2.7\t2.0\t1.1\r\n"
    "\r\n"
    "Die Schubfestigkeiten f_v,k werden in Anlehnung an DIN 1052 zu 2,0 N/mm² für Vollholz bzw. 2,5 N/mm² für\r\n"
    "Brettschichtholz angenommen, da in den in EN 338 angegebenen Werten keine Schwindrisse berücksichtigt sind.";

namespace {

// Line slots 1..31 of the parse; slot 0 is never used.
constexpr int kLineSlots = 32;
constexpr int kMaxMaterials = 10;
constexpr int kColumns = 11;

// The lines of the text split at CR, without LF characters, up to the first
// empty line (exclusive); at most kLineSlots - 1 of them.
std::vector<std::string> LinesBeforeFirstEmpty(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size() && int(lines.size()) < kLineSlots - 1) {
    const std::size_t end = std::min(text.find('\r', start), text.size());
    std::string line(text.substr(start, end - start));
    std::erase(line, '\n');
    if (line.empty()) break;
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

// Field j (1-based) of a TAB-separated line, empty beyond its last field.
std::string Field(const std::string& line, int j) {
  std::size_t start = 0;
  for (int k = 1; k < j; ++k) {
    const std::size_t tab = line.find('\t', start);
    if (tab == std::string::npos) return {};
    start = tab + 1;
  }
  return line.substr(start, line.find('\t', start) - start);
}

}  // namespace

void ParseMaterialTable(bool din, bool ec) {
  if (din) {
    MaterialTable.Source = DinMaterialText;
  } else if (ec) {
    MaterialTable.Source = EcMaterialText;
  }
  const std::vector<std::string> lines = LinesBeforeFirstEmpty(MaterialTable.Source);
  auto line = [&lines](int k) { return k <= int(lines.size()) ? lines[std::size_t(k - 1)] : std::string(); };

  const long count = platform::WholeValue(line(2));
  MaterialTable.Count = std::uint8_t(std::clamp(count, 0L, long(kMaxMaterials)));
  for (int m = 1; m <= MaterialTable.Count; ++m) {
    const std::string row = line(m + 3);
    for (int j = 1; j <= kColumns; ++j) MaterialTable.Text[m][j] = Field(row, j);
    for (int j = 2; j <= kColumns; ++j)
      MaterialTable.Value[m][j] = float(platform::DecimalValue(MaterialTable.Text[m][j]));
  }
}

#include "app/project_file_record.h"

#include <cmath>

#include "catalogue/catalogue_vocabulary.h"
#include "common/byte_fields.h"
#include "input/imposed_load_tables.h"
#include "input/use_categories.h"
#include "platform/files.h"

namespace {

// The longest list each item can come from. The element lists hold the
// please-choose item and the most rows the cascade offers in any case.
constexpr int kModelItems = int(kModelRows.size()) + 1;
constexpr int kHeightItems = int(kHeightRows.size()) + 1;
constexpr int kSurfaceItems = 3;  // please choose, visible, NSI
constexpr int kProfileItems = kClosedProfileRow - kFirstProfileRow + 2;
constexpr int kLayerItems = kLastTopLayerVariantRow - kNoTopLayerRow + 2;
constexpr int kServiceClassItems = 2;
constexpr int kFireClassItems = kFireClassCount;
constexpr int kVibrationItems = 2;
constexpr int kSpanCountItems = 5;
constexpr int kDurationClassItems = 4;
constexpr int kSnowZoneItems = 5;
constexpr int kSnowDurationItems = 2;
constexpr int kSnowPsiItems = 2;
// The whole numbers of the density and altitude texts, and the shape
// coefficient, come from fields of four characters.
constexpr std::int32_t kSmallestWhole = -999;
constexpr std::int32_t kLargestWhole = 9999;
constexpr float kLargestCoefficient = 9999.0f;

// A text that cannot end a line early.
std::string LineText(const std::string& text) {
  std::string line = platform::Utf8ToCp1252(text);
  for (char& c : line) {
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  }
  return line;
}

class FileWriter : public ByteFieldWriter {
 public:
  bool Line(std::string& text) {
    for (char c : LineText(text)) Put(static_cast<std::uint8_t>(c));
    Put('\r');
    Put('\n');
    return true;
  }
};

// Fails at the first field the bytes do not hold completely.
class FileReader : public ByteFieldReader {
 public:
  using ByteFieldReader::ByteFieldReader;

  // A line ends at CR LF, a lone CR or LF, a NUL byte or the end of the file.
  bool Line(std::string& text) {
    std::string line;
    while (!AtEnd()) {
      const std::uint8_t c = Next();
      if (c == '\r' && !AtEnd() && Peek() == '\n') Next();
      if (c == '\r' || c == '\n' || c == '\0') break;
      if (line.size() == kLongestProjectLine) return false;
      line.push_back(static_cast<char>(c));
    }
    text = platform::Cp1252ToUtf8(line);
    return true;
  }
};

template <typename Io>
bool State(Io& io, std::int32_t& value) {
  return io.Long(value) && io.Valid(value == 0 || value == 1);
}

template <typename Io>
bool Item(Io& io, std::int32_t& value, int count) {
  return io.Long(value) && io.Valid(value >= -1 && value < count);
}

template <typename Io>
bool Whole(Io& io, std::int32_t& value) {
  return io.Long(value) && io.Valid(value >= kSmallestWhole && value <= kLargestWhole);
}

template <typename Io>
bool Lines(Io& io, std::array<std::string, 7>& texts) {
  for (std::string& text : texts) {
    if (!io.Line(text)) return false;
  }
  return true;
}

template <typename Io>
bool ElementFields(Io& io, ProjectFileRecord& r) {
  return State(io, r.GraphicsState) && Item(io, r.ModelItem, kModelItems) && Item(io, r.HeightItem, kHeightItems) &&
         Item(io, r.SurfaceItem, kSurfaceItems) && Item(io, r.ProfileItem, kProfileItems) &&
         Item(io, r.LayerItem, kLayerItems) && Item(io, r.ServiceClassItem, kServiceClassItems) &&
         Item(io, r.FireClassItem, kFireClassItems) && Item(io, r.VibrationItem, kVibrationItems) &&
         io.Line(r.ProjectName) && io.Line(r.Position);
}

template <typename Io>
bool SystemFields(Io& io, ProjectFileRecord& r) {
  return Item(io, r.SpanCountItem, kSpanCountItems) && State(io, r.LeftCantileverState) &&
         State(io, r.RightCantileverState) && Lines(io, r.SpanLength);
}

template <typename Io>
bool ImposedLoadFields(Io& io, ProjectFileRecord& r) {
  if (!State(io, r.UseCategoryState)) return false;
  if (r.UseCategoryState == 0) {
    return Lines(io, r.ImposedLoad) && Item(io, r.DurationClassItem, kDurationClassItems) &&
           Item(io, r.PsiItem, kPsiPairCount);
  }
  const int categories = int(DinLoadCategories.size());  // the longest of the three lists
  if (!Item(io, r.UseCategoryItem, categories)) return false;
  for (std::int32_t& state : r.PartitionState) {
    if (!State(io, state)) return false;
  }
  return true;
}

template <typename Io>
bool SnowFields(Io& io, ProjectFileRecord& r) {
  if (!State(io, r.SnowState)) return false;
  if (r.SnowState == 0) return true;
  if (!io.Line(r.SnowLoad) || !Whole(io, r.Altitude) || !State(io, r.ComputeSnowState)) return false;
  if (r.ComputeSnowState == 0) return true;
  return Item(io, r.SnowZoneItem, kSnowZoneItems) && io.Float(r.ShapeCoefficient) &&
         io.Valid(std::isfinite(r.ShapeCoefficient) && r.ShapeCoefficient >= 0 &&
                  r.ShapeCoefficient <= kLargestCoefficient);
}

// The layout, field by field, for the writer and the reader alike; each
// condition is taken from the value just written or just read.
template <typename Io>
bool WalkProjectFile(Io& io, ProjectFileRecord& r) {
  return ElementFields(io, r) && SystemFields(io, r) && State(io, r.FillState) && Whole(io, r.FillDensity) &&
         Lines(io, r.DeadLoad) && ImposedLoadFields(io, r) && SnowFields(io, r) && Lines(io, r.PointDeadLoad) &&
         Lines(io, r.PointDeadPos) && Lines(io, r.PointImposedLoad) && Lines(io, r.PointImposedPos) &&
         State(io, r.NormDinState) && State(io, r.NormEnState) &&
         Item(io, r.SnowDurationItem, kSnowDurationItems) && Item(io, r.SnowPsiItem, kSnowPsiItems) &&
         io.Long(r.Language);
}

}  // namespace

std::vector<std::uint8_t> EncodeProjectFile(const ProjectFileRecord& record) {
  ProjectFileRecord copy = record;
  FileWriter writer;
  WalkProjectFile(writer, copy);
  return writer.Take();
}

std::optional<ProjectFileRecord> DecodeProjectFile(std::span<const std::uint8_t> bytes) {
  ProjectFileRecord record;
  FileReader reader(bytes);
  if (!WalkProjectFile(reader, record)) return std::nullopt;
  return record;
}

#include "catalogue/catalogue_block.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "catalogue/element_catalogue.h"
#include "platform/images.h"

namespace {

// A row: five int32 key parts and the int32 start of its record.
constexpr size_t kRowBytes = 6 * 4;

// Little-endian reader over the compiled block; reading past its end fails.
class BlockReader {
 public:
  explicit BlockReader(std::string_view data) : data_(data) {}
  bool Int32(std::int32_t& value) {
    if (data_.size() - position_ < 4) return false;
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | std::uint8_t(data_[position_ + size_t(i)]);
    value = static_cast<std::int32_t>(bits);
    position_ += 4;
    return true;
  }
  std::string_view Bytes(size_t count) {
    if (data_.size() - position_ < count) return {};
    const std::string_view bytes = data_.substr(position_, count);
    position_ += count;
    return bytes;
  }
  size_t Left() const { return data_.size() - position_; }

 private:
  std::string_view data_;
  size_t position_ = 0;
};

bool ReadCatalogue(std::string_view data, ElementCatalogueRecord& catalogue) {
  BlockReader reader(data);
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    std::int32_t count = 0;
    // A damaged count must not size the table: every row needs its bytes.
    if (!reader.Int32(count) || count < 0 || size_t(count) > reader.Left() / kRowBytes) return false;
    std::vector<CatalogueRow>& rows = catalogue.Tables[size_t(fireClass)];
    rows.resize(size_t(count));
    for (CatalogueRow& row : rows) {
      std::int32_t key[5] = {};
      for (std::int32_t& part : key)
        if (!reader.Int32(part)) return false;
      row.Key = {key[0], key[1], key[2], key[3], key[4]};
      if (!reader.Int32(row.RecordStart)) return false;
    }
  }
  std::int32_t length = 0;
  if (!reader.Int32(length) || length < 0) return false;
  const std::string_view bytes = reader.Bytes(size_t(length));
  if (bytes.size() != size_t(length)) return false;
  catalogue.RecordBlock.assign(bytes.begin(), bytes.end());
  for (const auto& rows : catalogue.Tables)
    for (const CatalogueRow& row : rows)
      if (row.RecordStart < 0 || row.RecordStart >= length) return false;
  return true;
}

}  // namespace

bool LoadCatalogueBlock(std::string_view block) {
  ElementCatalogueRecord catalogue;
  if (!ReadCatalogue(block, catalogue)) return false;
  ElementCatalogue = std::move(catalogue);
  IndexElementCatalogue();
  return true;
}

bool LoadBuiltInCatalogue() { return LoadCatalogueBlock(platform::EmbeddedData("catalogue/elements.bin")); }

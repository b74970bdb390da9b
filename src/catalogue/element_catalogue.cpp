#include "catalogue/element_catalogue.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "catalogue/catalogue_block.h"
#include "catalogue/current_element.h"

namespace {

bool CatalogueEmpty() {
  for (const auto& rows : ElementCatalogue.Tables)
    if (!rows.empty()) return false;
  return true;
}

}  // namespace

void IndexElementCatalogue() {
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    std::map<CatalogueKey, std::size_t>& index = ElementCatalogue.Index[fireClass];
    index.clear();
    const std::vector<CatalogueRow>& rows = ElementCatalogue.Tables[fireClass];
    for (std::size_t row = 0; row < rows.size(); ++row) index.emplace(rows[row].Key, row);
  }
}

std::optional<std::int32_t> CatalogueRecordStart(int fireClass, const CatalogueKey& key) {
  if (CatalogueEmpty()) LoadBuiltInCatalogue();
  const std::map<CatalogueKey, std::size_t>& index = ElementCatalogue.Index[fireClass];
  const auto found = index.find(key);
  if (found == index.end()) return std::nullopt;
  return ElementCatalogue.Tables[fireClass][found->second].RecordStart;
}

void LookUpCatalogue(int fireClass, const CatalogueKey& key) {
  const std::optional<std::int32_t> start = CatalogueRecordStart(fireClass, key);
  CurrentElement.DataPresent = 1;
  if (!start) return;
  DataReadPointer = *start;
  CurrentElement.Code = ComposeTypeCode(key, fireClass);
  CurrentElement.Found = 1;
}

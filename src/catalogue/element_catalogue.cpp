#include "catalogue/element_catalogue.h"

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "catalogue/catalogue_block.h"
#include "catalogue/current_element.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "platform/controls.h"

namespace {

// The first row of a key component whose current-language text equals the
// choice's text exactly; 0 for none. The rows of a component differ in every
// language, so this is the row a comparison row by row finds.
template <typename Column>
int RowOfChoice(int combo, const Column& texts, std::span<const int> rows) {
  const std::string text = platform::GetText(kMainWindow, combo);
  for (int row : rows) {
    if (texts[row] == text) return row;
  }
  return 0;
}

bool CatalogueEmpty() {
  for (const auto& rows : ElementCatalogue.Tables)
    if (!rows.empty()) return false;
  return true;
}

void LookUpCatalogue(int fireClass) {
  if (CatalogueEmpty()) LoadBuiltInCatalogue();
  CurrentElement.DataPresent = 1;
  CatalogueKey key;
  key.Model = RowOfChoice(kElementModelCombo, TextTables.Label, kModelRows);
  key.Surface = RowOfChoice(kSurfaceCombo, TextTables.Label, kSurfaceRows);
  key.LayerVariant = RowOfChoice(kLayerVariantCombo, TextTables.Message, kLayerVariantRows);
  key.Profile = RowOfChoice(kProfileCombo, TextTables.Message, kProfileRows);
  key.Height = RowOfChoice(kElementHeightCombo, TextTables.Message, kHeightRows);

  const std::map<CatalogueKey, std::size_t>& index = ElementCatalogue.Index[fireClass];
  const auto found = index.find(key);
  if (found == index.end()) return;
  DataReadPointer = ElementCatalogue.Tables[fireClass][found->second].RecordStart;
  CurrentElement.Code = ComposeTypeCode(key, fireClass);
  CurrentElement.Found = 1;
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

void LookUpCatalogueOfFireClass() {
  const std::string text = platform::GetText(kMainWindow, kFireClassCombo);
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    if (TextTables.Label[kFireClassRows[fireClass]] == text) {
      LookUpCatalogue(fireClass);
      return;
    }
  }
}

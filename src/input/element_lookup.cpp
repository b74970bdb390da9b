#include "input/element_lookup.h"

#include <span>
#include <string>

#include "catalogue/element_catalogue.h"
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

}  // namespace

CatalogueKey ChosenCatalogueKey() {
  CatalogueKey key;
  key.Model = RowOfChoice(kElementModelCombo, TextTables.Label, kModelRows);
  key.Surface = RowOfChoice(kSurfaceCombo, TextTables.Label, kSurfaceRows);
  key.LayerVariant = RowOfChoice(kLayerVariantCombo, TextTables.Message, kLayerVariantRows);
  key.Profile = RowOfChoice(kProfileCombo, TextTables.Message, kProfileRows);
  key.Height = RowOfChoice(kElementHeightCombo, TextTables.Message, kHeightRows);
  return key;
}

void LookUpCatalogueOfFireClass() {
  const std::string text = platform::GetText(kMainWindow, kFireClassCombo);
  for (int fireClass = 0; fireClass < kFireClassCount; ++fireClass) {
    if (TextTables.Label[kFireClassRows[fireClass]] == text) {
      LookUpCatalogue(fireClass, ChosenCatalogueKey());
      return;
    }
  }
}

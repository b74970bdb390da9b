#include "input/element_lookup.h"

#include <string>

#include "catalogue/element_catalogue.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "input/element_choices.h"
#include "platform/controls.h"

CatalogueKey ChosenCatalogueKey() {
  CatalogueKey key;
  key.Model = ShownModelRow();
  key.Surface = ShownSurfaceRow();
  key.LayerVariant = ShownLayerVariantRow();
  key.Profile = ShownProfileRow();
  key.Height = ShownHeightRow();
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

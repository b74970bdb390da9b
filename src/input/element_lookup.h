// The catalogue lookup of the element the main window's choices name: the
// texts of the model, surface, layer-variant, profile and height choices
// turned into the rows of the current language, looked up in the table of
// the chosen fire class.
#pragma once

#include "catalogue/catalogue_vocabulary.h"

// The key the five element choices show; a component whose text is no row
// of the current language is 0, which no table holds.
CatalogueKey ChosenCatalogueKey();

// Runs the lookup of the first fire class whose label row equals the text of
// the fire-class choice; none when no row is equal.
void LookUpCatalogueOfFireClass();

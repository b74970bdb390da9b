// The catalogue built into the program: the record block compiled from
// data/catalogue at build time, read into ElementCatalogue.
#pragma once

#include <string_view>

// Reads the built-in catalogue into ElementCatalogue and indexes it; false,
// with the catalogue unchanged, when the built-in block is damaged. The
// lookups load it on first use.
bool LoadBuiltInCatalogue();
// The same for a block given as bytes, laid out as tools/catalogue/
// compile_catalogue writes it.
bool LoadCatalogueBlock(std::string_view block);

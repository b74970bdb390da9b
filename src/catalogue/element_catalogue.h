// The element catalogue: four fire-class tables of rows, each row a key of
// five element choices and the start of its cross-section record in one
// read-only block of record bytes, and the lookup of a row by its key.
// catalogue_block.h loads the built-in tables; input/element_lookup.h forms
// the key from the main window's choices and input/element_loading.h makes a
// found record the section model.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "catalogue/catalogue_vocabulary.h"

struct CatalogueRow {
  CatalogueKey Key;
  std::int32_t RecordStart = 0;  // position of the row's record in RecordBlock
};

struct ElementCatalogueRecord {
  // The records of all tables back to back, in the order,
  // R-90; a record's length follows from its content.
  std::vector<std::uint8_t> RecordBlock;
  // Rows of fire classes 0..3 in table order.
  std::array<std::vector<CatalogueRow>, kFireClassCount> Tables;
  // Per table: the row of each key (the first, should a key repeat).
  std::array<std::map<CatalogueKey, std::size_t>, kFireClassCount> Index;
};
inline ElementCatalogueRecord ElementCatalogue;

// Read position in the catalogue's record block: a hit puts it at the start
// of the row's record, and reading the record moves it past the record.
inline std::int32_t DataReadPointer = 0;

// Builds ElementCatalogue.Index from the tables; run whenever they change.
void IndexElementCatalogue();

// The start in RecordBlock of the record of the key's row in the table of
// fire class 0..3; none when the table has no such row. Loads the built-in
// catalogue on first use.
std::optional<std::int32_t> CatalogueRecordStart(int fireClass, const CatalogueKey& key);

// The lookup of an element by its key in the table of fire class 0..3: sets
// CurrentElement.DataPresent to 1; a hit sets DataReadPointer to the row's
// record, CurrentElement.Code to its type code and CurrentElement.Found to
// 1; a miss changes nothing more.
void LookUpCatalogue(int fireClass, const CatalogueKey& key);

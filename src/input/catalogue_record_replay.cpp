#include "input/catalogue_record_replay.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "catalogue/element_catalogue.h"
#include "section/editor/cross_section_editor.h"
#include "section/editor/editor_field_handlers.h"
#include "section/editor/editor_model_reads.h"
#include "section/editor/editor_navigation.h"
#include "section/editor/editor_record.h"
#include "section/editor/editor_refresh.h"
#include "section/model/cross_section_model.h"
#include "section/model/cross_section_record.h"

// The steps after the last field are those of the element loader; a record
// without its marker skips the absorber fields with the rest.
bool ReplayCatalogueRecord() {
  const std::vector<std::uint8_t>& block = ElementCatalogue.RecordBlock;
  if (DataReadPointer < 0 || static_cast<std::size_t>(DataReadPointer) >= block.size()) return false;
  const std::span<const std::uint8_t> rest = std::span(block).subspan(static_cast<std::size_t>(DataReadPointer));
  const std::optional<DecodedCrossSectionRecord> decoded = DecodeCrossSectionRecord(rest, RecordSource::Catalogue);
  if (!decoded) return false;
  DataReadPointer += static_cast<std::int32_t>(decoded->Size);

  ReplayCrossSectionRecord(decoded->Record, RecordSource::Catalogue);
  if (decoded->Record.Marker == kRecordMarker) {
    UpdateAbsorberFields();
    NormaliseAbsorberFields();
  }
  ReadGlulamOptions();
  FormatEditorNumberFields();
  SetUpEditorControls();
  BuildEditorFocusLists();
  return true;
}

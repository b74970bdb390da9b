// The report's drawing state: output mode, page units, fonts, page and line
// cursor, header logo and date. Sections that need more add their own
// records.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/fonts.h"
#include "platform/images.h"

// The eight report fonts; their sizes follow ReportState.UnitY.
struct ReportFontsRecord {
  platform::FontHandle Small = 0;        // 40: header labels, footer, notes
  platform::FontHandle Normal = 0;       // 50: running text, values, header entries
  platform::FontHandle Bold = 0;         // 60 bold: the "ACHTUNG: " warnings
  platform::FontHandle Heading = 0;      // 60 underlined: section headings
  platform::FontHandle Index = 0;        // 80: subscripts and exponents
  platform::FontHandle IndexSmall = 0;   // 81: an index inside an index
  platform::FontHandle Symbol = 0;       // 90: Greek letters
  platform::FontHandle SymbolIndex = 0;  // 100: Greek letters in indices
};

struct ReportStateRecord {
  std::int32_t FireClassIndex = 0;  // item of the fire-class combo: 0 "R-0", 1..3 R-30..R-90, -1 none
  std::int32_t OutputMode = 0;      // 0 preview sheet, 1 printer
  float UnitX = 0;                  // pixels of the target per cm of the page
  float UnitY = 0;
  ReportFontsRecord Fonts;
  std::int32_t Page = 0;  // page being drawn, from 1
  float LineStep = 0;     // cm, the unit of every line advance
  std::int32_t BreakY = 0;  // cm, the page-break line
  float CursorY = 0;        // cm, y of the next line (from the top of the sheet in the preview)
  // Preview: the band of the sheet of all pages that the image drawn on
  // holds, the shown page (see print_preview.h), in pixel rows of the sheet.
  std::int32_t PreviewTop = 0;
  std::int32_t PreviewBottom = 0;  // one past its last row
  platform::ImageHandle HeaderLogo = 0;
  std::string DateText;  // "dd.mm.yyyy", formed by every page header

  // Written by the sections on the system and the loads.
  std::string LastSupportLetter;      // "b".."f", last line of the support table; kept between reports
  std::string ImposedDurationWord;    // duration class beside imposed area loads, "" without own imposed load
  std::string PointLoadDurationWord;  // duration class beside imposed point loads, "" without them
  std::string SnowDurationWord;       // duration class beside the snow load, "" for a class without one

  // Written by the result sections.
  // Per load combination 1..5 its kmod and short name ("g", "g+s", ...),
  // rebuilt from the last calculation by the design-forces section each
  // time it is drawn; entries 0, 6 and 7 stay 0 and empty.
  std::array<float, 8> CombinationKmod{};
  std::array<std::string, 8> CombinationShortName;

  // The long report.
  std::int32_t GlulamLayer = 0;  // layer printed as the glulam layer, 0 none
  std::int32_t GlulamKind = 0;   // that layer's material item
  std::string LayerDirectionText;  // row of the layer table being drawn
  std::string LayerShareText;
  std::int32_t SpanSlotCount = 0;  // last span slot printed: 6, or 11 with the vibration slots
  std::string ColumnHeadingText;   // heading of the slot being drawn
  std::int32_t CrossLayerLabel = 0;  // number of the cross layer in the symbols: 1 or 3
  std::string SlipModulusText;       // K of the part being drawn, with its unit
  std::int32_t FooterPage = 0;       // last page of the long report that carries its footer
};
inline ReportStateRecord ReportState;

constexpr int kPrintMode = 1;
constexpr int kPreviewMode = 0;

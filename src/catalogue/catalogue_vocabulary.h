// The key vocabulary of the element catalogue and the grammar of its type
// codes. A key component is a row of the text tables, never a fixed text:
// the element choices of the main window show those rows in the current
// language, and the lookup compares with the same rows.
#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <string>

// Models: label rows 174..180 (179 and 180 are the acoustic models).
constexpr int kFirstModelRow = 174;
constexpr int kRippeK5Row = 174;
constexpr int kRippeK5R25Row = 175;
constexpr int kRippeK5R50Row = 176;
constexpr int kBlockKRow = 177;
constexpr int kBlockK5Row = 178;
constexpr int kAcousticKRow = 179;
constexpr int kAcousticK5Row = 180;
constexpr int kLastModelRow = 180;
// Surfaces: label rows 12 "Sichtbar (12mm)", 13 "NSI (38,5mm)" and, for the
// acoustic models only, 181 "keine Auswahl möglich".
constexpr int kVisibleSurfaceRow = 12;
constexpr int kNsiSurfaceRow = 13;
constexpr int kNoSurfaceChoiceRow = 181;
// Layer variants: message rows 500..510 (non-acoustic; 500 "_z0_p0" has no
// additional layer), 511..513 (acoustic: "ohne Z-Lage", "Querlage gedämmt",
// "Querlage gedämmt+ Z Lage").
constexpr int kFirstLayerVariantRow = 500;
constexpr int kNoTopLayerRow = 500;
constexpr int kLastTopLayerVariantRow = 510;
constexpr int kAcousticPlainRow = 511;
constexpr int kAcousticInsulatedRow = 512;
constexpr int kAcousticInsulatedTopRow = 513;
constexpr int kLastLayerVariantRow = 513;
// Profiles: message rows 480..482 (soffits of the non-acoustic models),
// 483..485 (acoustic profiles). 482 "geschlossen" is the closed soffit.
constexpr int kFirstProfileRow = 480;
constexpr int kAcousticProfileRow = 480;
constexpr int kLowAbsorptionProfileRow = 481;
constexpr int kClosedProfileRow = 482;
constexpr int kFirstAcousticModelProfileRow = 483;
constexpr int kLastProfileRow = 485;
// Heights: message rows 514..525 "70".."290", 526..533 "310bv".."450bv".
constexpr int kFirstHeightRow = 514;
constexpr int kFirstBvHeightRow = 526;
constexpr int kLastHeightRow = 533;

template <std::size_t Count>
constexpr std::array<int, Count> RowSequence(int first) {
  std::array<int, Count> rows{};
  for (std::size_t k = 0; k < Count; ++k) rows[k] = first + static_cast<int>(k);
  return rows;
}

// The rows of each key component, in row order.
constexpr std::array<int, 7> kModelRows = RowSequence<7>(kFirstModelRow);
constexpr std::array<int, 3> kSurfaceRows = {kVisibleSurfaceRow, kNsiSurfaceRow, kNoSurfaceChoiceRow};
constexpr std::array<int, 14> kLayerVariantRows = RowSequence<14>(kFirstLayerVariantRow);
constexpr std::array<int, 6> kProfileRows = RowSequence<6>(kFirstProfileRow);
constexpr std::array<int, 20> kHeightRows = RowSequence<20>(kFirstHeightRow);

// Fire classes: tables 0..3 of the catalogue, label rows 189 "R-0" .. 192
// "R-90".
constexpr int kFireClassCount = 4;
constexpr std::array<int, kFireClassCount> kFireClassRows = {189, 190, 191, 192};

// The five element choices as row numbers.
struct CatalogueKey {
  int Model = 0;
  int Surface = 0;
  int LayerVariant = 0;
  int Profile = 0;
  int Height = 0;
  auto operator<=>(const CatalogueKey&) const = default;
};

bool IsAcousticModel(int modelRow);
// The height in mm of a height row.
int HeightOfRow(int heightRow);

// The element type code of a key in fire class 0..3, tokens separated by one
// blank: model, layer variant, soffit (non-acoustic models), height, acoustic
// profile (acoustic models), fire-class suffix. "RippeK5 z0 p0 NSI 150",
// "AkustikK5klassik z26 ql d 450 bv 625 54 8", "BlockK5 z80 p0 a0 190 R90".
std::string ComposeTypeCode(const CatalogueKey& key, int fireClass);

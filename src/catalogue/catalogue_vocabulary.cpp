#include "catalogue/catalogue_vocabulary.h"

#include <string_view>

namespace {

// Tokens of label rows 174..180.
constexpr std::array<std::string_view, 7> kModelTokens = {
    "RippeK5", "RippeK5 r25", "RippeK5 r50", "BlockK", "BlockK5", "AkustikKklassik", "AkustikK5klassik"};

// Tokens of message rows 500..513: z with the nominal thickness of the z
// layers, then p with that of the p layers (non-acoustic) or "ql d" for an
// insulated cross layer (acoustic).
constexpr std::array<std::string_view, 14> kLayerVariantTokens = {
    "z0 p0",   "z26 p0",  "z26 p26", "z26 p26mw", "z26 p53", "z53 p0", "z53 p26",
    "z53 p53", "z80 p0",  "z80 p26", "z80 p53",   "z0",      "z0 ql d", "z26 ql d"};

// Tokens of message rows 480..485: the soffit of a visible surface, or the
// acoustic profile written after the height.
constexpr std::array<std::string_view, 6> kProfileTokens = {"a50g Akustik", "a0 Akustik", "a0",
                                                            "625 105 20",   "625 95 30",  "625 54 8"};

constexpr std::array<std::string_view, kFireClassCount> kFireClassSuffixes = {"", "R30", "R60", "R90"};

constexpr int kLowestHeight = 70;  // mm, row 514
constexpr int kHeightStep = 20;    // mm between neighbouring height rows

void AddToken(std::string& code, std::string_view token) {
  if (token.empty()) return;
  if (!code.empty()) code += ' ';
  code += token;
}

}  // namespace

bool IsAcousticModel(int modelRow) { return modelRow == 179 || modelRow == 180; }

int HeightOfRow(int heightRow) { return kLowestHeight + kHeightStep * (heightRow - kFirstHeightRow); }

std::string ComposeTypeCode(const CatalogueKey& key, int fireClass) {
  std::string code;
  AddToken(code, kModelTokens.at(key.Model - kFirstModelRow));
  AddToken(code, kLayerVariantTokens.at(key.LayerVariant - kFirstLayerVariantRow));
  const std::string_view profile = kProfileTokens.at(key.Profile - kFirstProfileRow);
  const bool acoustic = IsAcousticModel(key.Model);
  if (!acoustic) AddToken(code, key.Surface == kNsiSurfaceRow ? "NSI" : profile);
  AddToken(code, std::to_string(HeightOfRow(key.Height)));
  if (key.Height >= kFirstBvHeightRow) AddToken(code, "bv");
  if (acoustic) AddToken(code, profile);
  AddToken(code, kFireClassSuffixes.at(fireClass));
  return code;
}

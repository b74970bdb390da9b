// The timber grades of the analysis: four grades, each a name and ten
// strength and stiffness values, in a DIN and an EC version. The table is
// parsed from one of two built-in texts, chosen by the norm.
// Defined in material_tables.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// Item of layer 1's material combo that chooses the acoustic board "Akustik WT":
// the analysis takes 0.747 of its width and runs a second gamma pass without it.
constexpr int kAcousticBoardItem = 3;

// The glulam names that replace the first items of a glulam layer's list,
// and the name of its item `item`: none for an item beyond them.
inline constexpr std::array<const char*, 3> kGlulamItemNames = {"BSSH 640", "BSSH 640/C30", "BSSH 1320"};
inline std::string GlulamItemName(int item) {
  return item >= 0 && item < int(kGlulamItemNames.size()) ? kGlulamItemNames[std::size_t(item)] : "";
}

// Column j of a material row, as named by the key line of the texts.
enum MaterialColumn : int {
  kGradeName = 1,              // "sortkl"
  kModulusE0Mean = 2,          // "E_0m", N/mm²
  kShearModulusMean = 3,       // "G_mean", N/mm²
  kRollingShearModulus = 4,    // "Gr", N/mm²
  kBendingStrength = 5,        // "f_mk", N/mm²
  kTensionStrength0 = 6,       // "f_t0k", N/mm²
  kTensionStrength90 = 7,      // "f_t90k", N/mm²
  kCompressionStrength0 = 8,   // "f_c0k", N/mm²
  kCompressionStrength90 = 9,  // "f_c90k", N/mm²
  kShearStrength = 10,         // "f_vk", N/mm²
  kRollingShearStrength = 11,  // "f_rk", N/mm²
};

struct MaterialTableRecord {
  std::uint8_t Count = 0;  // material rows of the last parse
  // [m][j]: row m = material 1..Count, column j = 1..11; row 0 and column 0
  // stay empty. Rows above Count keep what an earlier parse left.
  std::array<std::array<std::string, 12>, 11> Text{};
  std::array<std::array<float, 12>, 11> Value{};  // numeric columns 2..11
  // The text the last parse read; parsed again when neither norm is chosen.
  std::string_view Source;
};
inline MaterialTableRecord MaterialTable;

// The two built-in texts: cp1252 content held as UTF-8, CR LF line ends,
// TAB between fields. The DIN text ends without a line end; the EC text ends
// with a note after an empty line, which the parse never reaches.
extern const std::string_view DinMaterialText;
extern const std::string_view EcMaterialText;

// Parses the DIN text when `din` is chosen, else the EC text when `ec` is,
// else the text of the previous call again.
void ParseMaterialTable(bool din, bool ec);

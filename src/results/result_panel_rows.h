// The controls of the result panel's seven rows, the one list that filling
// and clearing the panel walk. The sunken panel frame and the banner over it
// are not rows.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "common/main_window_controls.h"

struct ResultRowControls {
  int Frame;
  std::span<const int> Lines;  // shown whenever the row is
  std::span<const int> Ratio;  // deflection rows: span text and ratio line
  int PassMark;
  int FailMark;
};

// Sagging moment, hogging moment, shear, deflection checks 1 to 3, vibration.
inline constexpr std::array<ResultRowControls, 7> kResultRows{{
    {kPositiveMomentPanel, kPositiveMomentRowLines, {}, kPositiveMomentPassMark, kPositiveMomentFailMark},
    {kNegativeMomentPanel, kNegativeMomentRowLines, {}, kNegativeMomentPassMark, kNegativeMomentFailMark},
    {kShearPanel, kShearRowLines, {}, kShearPassMark, kShearFailMark},
    {kInstantDeflectionPanel, kInstantDeflectionRowLine, kInstantDeflectionRowRatio, kInstantDeflectionPassMark,
     kInstantDeflectionFailMark},
    {kCreepDeflectionPanel, kCreepDeflectionRowLine, kCreepDeflectionRowRatio, kCreepDeflectionPassMark,
     kCreepDeflectionFailMark},
    {kFinalDeflectionPanel, kFinalDeflectionRowLine, kFinalDeflectionRowRatio, kFinalDeflectionPassMark,
     kFinalDeflectionFailMark},
    {kVibrationPanel, kVibrationRowLine, {}, kVibrationPassMark, kVibrationFailMark},
}};

// The fonts of the panel's value fields: the font the main window lays a
// field out in, and the narrow face that the panel loads from it, of its
// size and weight, for a text too wide for the field. Numbers under which
// fonts are loaded.
struct ValueFieldFont {
  int plain;   // Arial 12, Arial 16, Arial 12 bold: UiFonts
  int narrow;  // "Arial Narrow" like the plain font
};
inline constexpr ValueFieldFont kValueFont{1, 21};
inline constexpr ValueFieldFont kUtilisationFont{2, 22};
inline constexpr ValueFieldFont kBoldValueFont{11, 23};
// The unbounded sign in a utilisation field: the sign is about half as high
// as a digit in every face at hand, so it is set at about twice the field's
// size, where its ink is as high as the digits' and still within the field.
inline constexpr int kUnboundedSignFont = 24;

// The fields that the filling writes in deflection rows 1 to 3.
struct DeflectionRowFields {
  int ValueField;
  int SpanLabel;
  int RatioField;
  ValueFieldFont RatioFont;  // the last row's ratio line is bold
};
inline constexpr std::array<DeflectionRowFields, 4> kDeflectionRowFields{{
    {0, 0, 0, kValueFont},  // checks count from 1
    {kInstantDeflectionField, kInstantDeflectionSpanLabel, kInstantDeflectionRatioField, kValueFont},
    {kCreepDeflectionField, kCreepDeflectionSpanLabel, kCreepDeflectionRatioField, kValueFont},
    {kFinalDeflectionField, kFinalDeflectionSpanLabel, kFinalDeflectionRatioField, kBoldValueFont},
}};

// The deflection subscripts name the deflection each check limits, by the
// verification format's own notation.
struct DeflectionSubscript {
  int Control;
  const char* Din;
  const char* Ec;
};
inline constexpr std::array<DeflectionSubscript, 6> kDeflectionSubscripts{{
    {kInstantDeflectionSubscript, "Q,inst", "inst"},
    {kInstantRatioSubscript, "Q,inst", "inst"},
    {kCreepDeflectionSubscript, "fin-G,inst", "fin"},
    {kCreepRatioSubscript, "fin-G,i.", "fin"},  // shortened to fit the ratio line
    {kFinalDeflectionSubscript, "fin", "net,fin"},
    {kFinalRatioSubscript, "fin", "net,fin"},
}};

// Indexes into kResultRows. The rows from kFirstServiceabilityRow on are
// the deflection checks and the vibration, which fire design leaves empty.
inline constexpr std::size_t kPositiveMomentRow = 0;
inline constexpr std::size_t kNegativeMomentRow = 1;
inline constexpr std::size_t kShearRow = 2;
inline constexpr std::size_t kFirstServiceabilityRow = 3;

// Row of deflection check c = 1..3.
constexpr const ResultRowControls& DeflectionRow(int c) {
  return kResultRows[kFirstServiceabilityRow + static_cast<std::size_t>(c - 1)];
}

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

// The fields that the filling writes in deflection rows 1 to 3.
struct DeflectionRowFields {
  int ValueField;
  int SpanLabel;
  int RatioField;
};
inline constexpr std::array<DeflectionRowFields, 4> kDeflectionRowFields{{
    {},  // checks count from 1
    {kInstantDeflectionField, kInstantDeflectionSpanLabel, kInstantDeflectionRatioField},
    {kCreepDeflectionField, kCreepDeflectionSpanLabel, kCreepDeflectionRatioField},
    {kFinalDeflectionField, kFinalDeflectionSpanLabel, kFinalDeflectionRatioField},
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

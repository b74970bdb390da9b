// The choices of the imposed load in free input: the load-duration classes
// of DurationClassCombo and the psi0 / psi2 pairs of PsiCombo, item by item.
// The use categories select the same items, so both read these tables.
#pragma once

#include <array>

struct DurationClassChoice {
  int durationClass;  // 1 very short, 2 short, 3 medium, 4 long
  int textRow;        // message row of the text shown in DurationClassLabel
};

struct PsiPair {
  float psi0;
  float psi2;
  const char* text;  // the PsiCombo item and the PsiLabel text
};

constexpr int kDurationClassCount = 4;
constexpr int kPsiPairCount = 7;

// Item i of DurationClassCombo is class i + 1.
extern const std::array<DurationClassChoice, kDurationClassCount> DurationClassChoices;
extern const std::array<PsiPair, kPsiPairCount> PsiPairs;

constexpr int DurationClassItem(int durationClass) { return durationClass - 1; }

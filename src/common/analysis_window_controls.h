// Numbers of the analysis window's controls. Control 300 of this window is a
// different control from the main window's control 300.
#pragma once

#include "common/window_numbers.h"

constexpr int kDiagramImage = 300;  // shows the diagram canvas
constexpr int kMomentDiagramButton = 301;
constexpr int kShearDiagramButton = 302;
constexpr int kReactionDiagramButton = 303;
constexpr int kDeflectionDiagramButton = 304;
constexpr int kCloseAnalysisButton = 305;
constexpr int kPrintDiagramButton = 306;
// Deflection variant v (1..5) is option 400 + v, load combination k (1..5)
// option 500 + k. The ten options form one group.
constexpr int kFirstDeflectionVariantOption = 401;
constexpr int kLastDeflectionVariantOption = 405;
constexpr int kFirstCombinationOption = 501;
constexpr int kLastCombinationOption = 505;

// Numbers of the program's windows.
#pragma once

constexpr int kMainWindow = 0;
constexpr int kAnalysisWindow = 3;
constexpr int kPrintPreviewWindow = 4;
constexpr int kHelpWindow = 5;
constexpr int kCrossSectionWindow = 11;

// Numbers of the program's windows.
#pragma once

constexpr int kMainWindow = 0;
constexpr int kAnalysisWindow = 3;
constexpr int kPrintPreviewWindow = 4;
constexpr int kHelpWindow = 5;
constexpr int kCrossSectionWindow = 11;
// The editor opened invisibly, so that a catalogue element is read and
// analysed by the editor's own procedures.
constexpr int kHiddenCrossSectionWindow = 12;

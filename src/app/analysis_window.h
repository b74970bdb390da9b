// The analysis window: after a calculation with graphic output it shows the
// diagrams of moment, shear force, support reactions and deflection over the
// disabled main window, one at a time, for the chosen load combination or
// deflection variant.
#pragma once

// The last step of a calculation: with graphic output on, opens the window
// with the moment diagram of combination 1 on a screen of at least
// 1024 × 768, or says that the screen is too small. When the window cannot
// be made the main window stays usable and nothing is drawn.
void OpenAnalysisWindow();
// A control event of the analysis window.
void DispatchAnalysisWindowControl(int control);

// The internal-use access box: ticking OwnSectionCheck (247) asks for an
// access code that unlocks the cross-section editor, the catalogue test run
// or a review of the built-in pictures; unticking it returns the main window
// to the catalogue element.
#pragma once

// Handler of every control event of OwnSectionCheck.
void OnOwnSectionCheck();

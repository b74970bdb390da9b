// The calculation behind the calculate button: from the main window's input
// through the beam and every check to the result panel, the button's face
// and the printing controls.
#pragma once

// Reads the system and the loads, builds and solves the beam, forms and
// discards each envelope, fills the result panel, runs the vibration check
// when it is chosen, sets the button's face, enables printing and may add
// the note on a large deflection, and opens the analysis window when graphic
// output is on. CalculationState.AnalysisDone is 1 afterwards.
void RunDesignCalculation();
// A note, in the cold design only, that the final deflection is large
// although every deflection check passed.
void ShowDeflectionHint();

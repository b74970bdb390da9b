// Start values of every program-wide record.
#pragma once

// Gives every record its start values, creates the work pictures, loads the
// fonts and, on first use, decodes the built-in pictures and parses the text
// tables: what start-up does before the first window opens. Tests start
// from it.
void ResetProgramState();

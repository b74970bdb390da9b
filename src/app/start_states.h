// Control states that start-up gives the main window once it is built.
#pragma once

// The first block of start states, applied right after the window exists.
void ApplyFirstStartStates();
// The states that the norm inputs (EN) and the imposed-load mode (by use
// category) leave: the EN snow inputs shown, the DIN ones hidden, the EN use
// categories listed with "keine" chosen, the imposed-load inputs in
// category mode.
void ApplyStartInputStates();

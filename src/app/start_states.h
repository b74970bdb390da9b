// Control states that start-up gives the main window once it is built.
#pragma once

// The first block of start states, applied right after the window exists;
// the norm inputs and the imposed-load mode then complete them.
void ApplyFirstStartStates();
// Every start state: the first block, the hidden result panel, the norm
// inputs and the imposed-load mode, in this order.
void ApplyStartStates();

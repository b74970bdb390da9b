// Entry and exit of the program.
#pragma once

// Starts the program and runs its event loop; never returns.
[[noreturn]] void RunApplication(int argc, char** argv);
// The start-up sequence up to the first wait for an event. Ends the program
// through QuitProgram when a second copy is declined or the main window
// cannot be opened.
void StartProgram();
// The single way out: releases what the program holds and ends the process
// with exit code 0.
[[noreturn]] void QuitProgram();

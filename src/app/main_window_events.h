// Reactions to the control events of the main window.
#pragma once

// Runs the handler of EventState.Control, if it has one.
void DispatchMainWindowControl();
// Discards the shown results after an input change.
void InvalidateResults();

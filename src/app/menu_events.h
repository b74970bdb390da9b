// Toolbar buttons and keyboard shortcuts: the menu events the program reacts
// to, one row each.
#pragma once

// Runs the row of the menu event in EventState (window and item), if any.
void DispatchMenuEvent();

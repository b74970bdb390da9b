// The main window as start-up leaves it, for tests that drive it: a fresh
// program, the editor fonts, no command line, the scripted dialog host, the
// window built and its start states applied, no events queued.
#pragma once

#include "support/scripted_dialogs.h"

namespace test_support {

// Returns the installed scripted dialog host; false in `built` when the main
// window could not be opened.
ScriptedDialogHost& StartMainWindow(bool& built);

}  // namespace test_support

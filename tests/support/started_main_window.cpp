#include "support/started_main_window.h"

#include "app/main_window.h"
#include "app/program_state.h"
#include "app/screen_layout.h"
#include "app/start_states.h"
#include "platform/system.h"
#include "support/user_actions.h"

namespace test_support {

ScriptedDialogHost& StartMainWindow(bool& built) {
  ResetProgramState();
  LoadEditorFonts();
  platform::SetCommandLineArguments({});
  TakeAllEvents();
  ScriptedDialogHost& dialogs = InstallScriptedDialogs();
  built = BuildMainWindow();
  if (built) {
    ApplyStartStates();
  }
  TakeAllEvents();
  return dialogs;
}

}  // namespace test_support

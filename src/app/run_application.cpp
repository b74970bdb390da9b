#include "app/run_application.h"

#include "app/event_loop.h"
#include "app/language_switch.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "app/project_file.h"
#include "app/screen_layout.h"
#include "app/start_states.h"
#include "common/app_state.h"
#include "common/text_tables.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace {

std::string QuestionTitle() { return "VENDRALITH KVT-9 v " + AppState.Version; }

// A second copy asks before it runs beside the first. Every copy that goes
// on opens the first command-line argument at the end of start-up (left to
// the loop, it would wait for the user's first click); the loop takes the
// next.
void CheckSingleInstance() {
  if (platform::Guard().Acquire("Vendralith-KVT") == platform::GuardResult::AlreadyExisted) {
    AppState.MessageAnswer = platform::MessageBox(
        QuestionTitle(), TextTables.Message[1] + "\n" + TextTables.Message[2] + "\n" + TextTables.Message[3],
        platform::Buttons::YesNo);
    if (AppState.MessageAnswer == platform::kAnswerNo) QuitProgram();
  }
  EventState.NextArgument = 1;
}

}  // namespace

void StartProgram() {
  ResetProgramState();
  UseDialogLanguage();
  CheckSingleInstance();
  ReadDesktopSize();
  if (!BuildMainWindow()) {
    platform::MessageBox(QuestionTitle(), "Das Hauptfenster konnte nicht geöffnet werden.");
    QuitProgram();
  }
  ApplyStartStates();
  LoadEditorFonts();
  ComputeUiScale();
  if (ScreenLayout.UiScale < 0.9f) LoadEditorFonts();
  // The first argument opens once the main window has its start values.
  const std::vector<std::string> arguments = platform::CommandLineArguments();
  if (!arguments.empty() && !arguments.front().empty()) OpenCommandLineProject(arguments.front());
}

void RunApplication(int argc, char** argv) {
  platform::StartPlatform(argc, argv);
  StartProgram();
  RunEventLoop();
}

void QuitProgram() { platform::ExitProcess(); }

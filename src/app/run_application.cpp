#include "app/run_application.h"

#include "app/event_loop.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "app/project_file.h"
#include "app/screen_layout.h"
#include "app/start_states.h"
#include "common/app_state.h"
#include "common/text_tables.h"
#include "platform/dialogs.h"
#include "platform/stock_texts.h"
#include "platform/system.h"

namespace {

std::string QuestionTitle() { return "VENDRALITH KVT-9 v " + AppState.Version; }

// A second copy asks before it runs beside the first; only a first copy
// reads the command line here, and true tells that it did.
bool CheckSingleInstance() {
  switch (platform::Guard().Acquire("Vendralith-KVT")) {
    case platform::GuardResult::Failed:
      EventState.NextArgument = 0;
      break;
    case platform::GuardResult::AlreadyExisted:
      EventState.NextArgument = 0;
      AppState.MessageAnswer = platform::MessageBox(
          QuestionTitle(), TextTables.Message[1] + "\n" + TextTables.Message[2] + "\n" + TextTables.Message[3],
          platform::Buttons::YesNo);
      if (AppState.MessageAnswer == platform::kAnswerNo) QuitProgram();
      break;
    case platform::GuardResult::Created: {
      const std::vector<std::string> arguments = platform::CommandLineArguments();
      ProjectState.FilePath = arguments.empty() ? "" : arguments.front();
      EventState.NextArgument = 1;
      return true;
    }
  }
  return false;
}

}  // namespace

void StartProgram() {
  ResetProgramState();
  platform::UseStockTextLanguage(TextTables.Language);
  const bool tookFirstArgument = CheckSingleInstance();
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
  if (!tookFirstArgument || ProjectState.FilePath.empty()) return;
  ProjectState.UseOpenDialog = 0;
  OpenProjectFile();
}

void RunApplication(int argc, char** argv) {
  platform::StartPlatform(argc, argv);
  StartProgram();
  RunEventLoop();
}

void QuitProgram() { platform::ExitProcess(); }

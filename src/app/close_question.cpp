#include "app/close_question.h"

#include "app/project_file.h"
#include "app/run_application.h"
#include "common/app_state.h"
#include "common/text_tables.h"
#include "platform/dialogs.h"

namespace {

constexpr int kQuestionStartRow = 315;  // "Möchten Sie die Änderungen in '"
constexpr int kQuestionEndRow = 316;    // "' speichern ?"

}  // namespace

bool SaveChangesIfWanted() {
  if (ProjectState.Saved == 1 || AppState.InternalUse == 1) return true;
  const auto& message = TextTables.Message;
  AppState.MessageAnswer =
      platform::MessageBox("VENDRALITH KVT-9 v" + AppState.Version,
                           message[kQuestionStartRow] + ProjectState.FileTitle + message[kQuestionEndRow],
                           platform::Buttons::YesNoCancel);
  switch (AppState.MessageAnswer) {
    case platform::kAnswerYes:
      // The work is kept only by a save that succeeded.
      SaveProjectFile();
      return ProjectState.Saved == 1;
    case platform::kAnswerNo: return true;
    default: return false;
  }
}

void OnCloseRequest() {
  if (SaveChangesIfWanted()) QuitProgram();
}

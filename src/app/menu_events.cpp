#include "app/menu_events.h"

#include "app/about_box.h"
#include "app/close_question.h"
#include "app/event_loop.h"
#include "app/help_popup.h"
#include "app/language_switch.h"
#include "app/preview_window_events.h"
#include "app/project_file.h"
#include "common/app_state.h"
#include "common/main_window_controls.h"
#include "common/text_tables.h"
#include "common/window_numbers.h"
#include "input/element_loading.h"
#include "input/load_drawing.h"
#include "input/use_categories.h"
#include "report/report_output.h"

namespace {

// Toolbar items are told apart by their number alone, whatever window
// raised them; a row for one window's shortcut names that window.
constexpr int kAnyWindow = -1;

struct MenuRow {
  int window;
  int item;
  void (*run)();
};

// Opening discards the project shown: its unsaved changes are saved first
// if the user wants them.
void OnOpenProjectButton() {
  if (!SaveChangesIfWanted()) return;
  ProjectState.UseOpenDialog = 1;
  OpenProjectFile();
  ComputeElementConstants();
}

// Also for the language already shown: the texts are relabelled and the
// element and loads replayed.
template <int language>
void OnLanguageButton() {
  TextTables.Language = language;
  ApplyLanguage();
  ApplyUseCategory();
  DrawLoads();
}

constexpr MenuRow kMenuRows[] = {
    {kAnyWindow, kOpenProjectButton, OnOpenProjectButton},
    {kAnyWindow, kSaveProjectButton, SaveProjectFile},
    {kAnyWindow, kLanguageButton[0], OnLanguageButton<1>},
    {kAnyWindow, kLanguageButton[1], OnLanguageButton<2>},
    {kAnyWindow, kLanguageButton[2], OnLanguageButton<3>},
    {kAnyWindow, kLanguageButton[3], OnLanguageButton<4>},
    {kAnyWindow, kPrintReportButton, PrintReport},
    {kAnyWindow, kPreviewReportButton, OnPreviewReportButton},
    {kAnyWindow, kAboutButton, ShowAboutBox},
    {kHelpWindow, kHelpEscapeItem, CloseHelpPopup},
    {kMainWindow, kOpenedProjectItem, CountOpenedProjectAsSaved},
};

}  // namespace

void DispatchMenuEvent() {
  for (const MenuRow& row : kMenuRows) {
    if (row.item == EventState.Control && (row.window == kAnyWindow || row.window == EventState.Window)) {
      row.run();
      return;
    }
  }
}

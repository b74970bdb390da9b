#include "app/event_loop.h"

#include <vector>

#include "app/analysis_window.h"
#include "app/close_question.h"
#include "app/help_popup.h"
#include "app/main_window_events.h"
#include "app/menu_events.h"
#include "app/preview_window_events.h"
#include "app/project_file.h"
#include "app/run_application.h"
#include "app/section_editor_shell.h"
#include "common/app_state.h"
#include "common/preview_window_controls.h"
#include "common/window_numbers.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "section/editor/editor_navigation.h"

namespace {

// Start-up opens the first argument itself; the loop takes each further one,
// one per pass.
void TakeNextArgument() {
  const std::vector<std::string> arguments = platform::CommandLineArguments();
  const int index = EventState.NextArgument;
  // Without a further argument the open project's path stays, for Save to
  // propose.
  if (index >= int(arguments.size())) return;
  ++EventState.NextArgument;
  if (!arguments[size_t(index)].empty()) OpenCommandLineProject(arguments[size_t(index)]);
}

// One wheel notch (120) toward the user scrolls the preview 40 px down.
void ApplyPreviewWheel(const platform::Event& event) {
  EventState.ScrollPosition = platform::GetState(kPrintPreviewWindow, kPreviewScrollPanel);
  EventState.WheelDelta = std::int16_t(event.delta);
  const int position = EventState.ScrollPosition - EventState.WheelDelta / 3;
  platform::SetFocus(kPrintPreviewWindow, kPreviewScrollPanel);
  platform::SetState(kPrintPreviewWindow, kPreviewScrollPanel, position);
}

}  // namespace

void RunEventPass(const platform::Event& event) {
  EventState.Event = std::int32_t(event.kind);
  EventState.Window = event.window;
  EventState.Control = event.kind == platform::EventKind::Menu ? event.item : event.control;
  EventState.Type = event.subtype;

  TakeNextArgument();

  if (event.kind == platform::EventKind::Wheel && event.window == kPrintPreviewWindow) ApplyPreviewWheel(event);

  if (event.kind == platform::EventKind::Control && event.window == 0) DispatchMainWindowControl();
  if (event.kind == platform::EventKind::Control && event.window == kAnalysisWindow) {
    DispatchAnalysisWindowControl(EventState.Control);
  }
  if (event.kind == platform::EventKind::Control && event.window == kHelpWindow) DispatchHelpWindowControl();
  if (event.kind == platform::EventKind::Control && event.window == kPrintPreviewWindow) {
    DispatchPreviewWindowControl();
  }
  if (event.kind == platform::EventKind::Control && event.window == kCrossSectionWindow) {
    DispatchSectionEditorControl(EventState.Control, EventState.Type);
  }

  RecordEditorFocus(EventState.Control, EventState.Type);
  if (event.kind == platform::EventKind::Menu && event.window == kCrossSectionWindow) {
    MoveEditorFocus(EventState.Control);
  }
  if (event.kind == platform::EventKind::Menu) DispatchMenuEvent();

  if (event.kind == platform::EventKind::CloseRequest && event.window == kMainWindow) OnCloseRequest();
  // F1 and F12 held together end the program at once, without a question.
  if (platform::KeyDownOrPressed(platform::Key::F1) && platform::KeyDownOrPressed(platform::Key::F12)) QuitProgram();
}

void RunEventLoop() {
  for (;;) RunEventPass(platform::WaitEvent());
}

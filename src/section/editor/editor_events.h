// The cross-section editor's reactions to the control events of its window.
#pragma once

// Runs every reaction whose row matches the control, in the order of the
// editor's reaction table; most rows first clear CrossSectionInputError, and
// the text fields run their checks only when they lose the focus.
// Tells whether the event left the editor, and how, so that the main window
// can take over.
enum class EditorExit { Stayed, Applied, Closed };
EditorExit RunCrossSectionEditorReactions(int control, int subtype);

// The main window's side of the cross-section editor: the system picture and
// the section mode as the editor opens, applies a section or closes.
#pragma once

// The main window's "Q": the editor opens over the blank system picture and
// an own section is being edited. False when the editor could not be opened.
bool OpenSectionEditorFromMainWindow();

// A control event of the editor window: the editor's reactions, then the
// main window's steps once Apply or "Beenden" has left the editor.
void DispatchSectionEditorControl(int control, int subtype);

// The window whose form the editor, its picture and the analysis's capture
// work on.
#pragma once

// The cross-section editor's window, 11.
int EditorWindow();
// Whether a check or option of the editor's form is on.
bool EditorOn(int control);

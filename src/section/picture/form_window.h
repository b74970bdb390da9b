// The window whose form the editor, its picture and the analysis's capture
// work on.
#pragma once

// The editor window that exists: 11, else the hidden 12.
int EditorWindow();

// The question whether to save unsaved changes, asked before the project is
// closed: by the close box and before another project is opened.
#pragma once

// Asks while the project has unsaved changes and the internal-use mode is
// off; the answer goes to AppState.MessageAnswer. True when the caller may
// go on: nothing to ask, No, or Yes and the project was saved. Cancel, a
// cancelled save dialog and a failed save keep the project open.
bool SaveChangesIfWanted();
// The main window's close box: the program ends unless the user stays.
void OnCloseRequest();

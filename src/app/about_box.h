// The about box of the toolbar's info button.
#pragma once

// Shows the program's name, version, purpose and makers in an OK box, in the
// current language.
void ShowAboutBox();

#include "section/picture/form_window.h"

#include "platform/controls.h"
#include "section/model/editor_form_numbers.h"

int EditorWindow() { return kCrossSectionWindow; }

bool EditorOn(int control) { return platform::GetState(EditorWindow(), control) == 1; }

#include "section/picture/form_window.h"

#include "section/model/editor_form_numbers.h"

int EditorWindow() { return kCrossSectionWindow; }

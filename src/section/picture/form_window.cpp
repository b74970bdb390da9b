#include "section/picture/form_window.h"

#include "platform/windows.h"
#include "section/model/editor_form_numbers.h"

int EditorWindow() {
  return platform::WindowExists(kCrossSectionWindow) ? kCrossSectionWindow : kHiddenCrossSectionWindow;
}

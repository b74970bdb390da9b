#include "section/model/editor_form_numbers.h"

#include "platform/windows.h"

int EditorWindow() {
  return platform::WindowExists(kCrossSectionWindow) ? kCrossSectionWindow : kHiddenCrossSectionWindow;
}

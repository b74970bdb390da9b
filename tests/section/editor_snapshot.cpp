#include "section/editor_snapshot.h"

#include "platform/controls.h"
#include "section/model/editor_form_numbers.h"
#include "section/picture/form_window.h"

namespace section_test {

std::vector<std::string> EditorControlSnapshot() {
  const int window = EditorWindow();
  std::vector<std::string> snapshot;
  for (int control = 5000; control <= 9100; ++control) {
    if (!platform::Exists(window, control)) continue;
    snapshot.push_back(std::to_string(control) + "|" + platform::GetText(window, control) + "|" +
                       std::to_string(platform::GetState(window, control)) + "|" +
                       std::to_string(platform::IsEnabled(window, control)));
  }
  return snapshot;
}

}  // namespace section_test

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

std::vector<std::string> EditorFormSnapshot() {
  const int window = EditorWindow();
  std::vector<std::string> snapshot;
  // The buttons 222..1234, then the form's controls.
  for (int control = 200; control <= 9100; ++control) {
    if (control == 1300) control = 5000;
    if (!platform::Exists(window, control)) continue;
    std::string line = std::to_string(control) + "|" + platform::GetText(window, control) + "|" +
                       std::to_string(platform::GetState(window, control)) + "|" +
                       std::to_string(platform::IsEnabled(window, control)) + "|" +
                       std::to_string(platform::IsShown(window, control));
    for (int item = 0; item < platform::ItemCount(window, control); ++item) {
      line += "|" + platform::GetItemText(window, control, item);
    }
    snapshot.push_back(line);
  }
  return snapshot;
}

}  // namespace section_test

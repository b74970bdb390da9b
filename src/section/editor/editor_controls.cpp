#include "section/editor/editor_controls.h"

#include "common/app_state.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "section/model/cross_section_model.h"
#include "section/picture/form_window.h"

int EditorScaled(double k) { return platform::NearestInt(k * double(ScreenLayout.UiScale)); }

// Layer n lies in the top row at 160, each layer below 50 further down.
int EditorRowY(int layer) { return EditorScaled((CrossSectionModel.LayerCount - layer) * 50 + 160); }

int EditorShifted(int y, double k) { return platform::NearestInt(y + k * double(ScreenLayout.UiScale)); }

std::string NumberText(const std::string& text) { return platform::RightAlign(text, kNumberWidth); }

std::string NumberText(long value) { return NumberText(std::to_string(value)); }

EditorRect EditorScaledRect(double x, double y, double w, double h) {
  return {EditorScaled(x), EditorScaled(y), EditorScaled(w), EditorScaled(h)};
}

void CreateEditorLabel(int control, EditorRect r, const std::string& text, int font, unsigned flags) {
  const int window = EditorWindow();
  platform::CreateLabel(window, control, r.x, r.y, r.w, r.h, text, flags);
  platform::SetFont(window, control, font);
}

void CreateEditorEdit(int control, EditorRect r, const std::string& text, int font, unsigned flags) {
  const int window = EditorWindow();
  platform::CreateEditField(window, control, r.x, r.y, r.w, r.h, text, flags);
  platform::SetFont(window, control, font);
}

void CreateEditorCheck(int control, EditorRect r, const std::string& text, int font, unsigned flags) {
  const int window = EditorWindow();
  platform::CreateCheckBox(window, control, r.x, r.y, r.w, r.h, text, flags);
  platform::SetFont(window, control, font);
}

void CreateEditorOption(int control, EditorRect r, const std::string& text, int font, unsigned flags) {
  const int window = EditorWindow();
  platform::CreateOption(window, control, r.x, r.y, r.w, r.h, text, flags);
  platform::SetFont(window, control, font);
}

// r.h is the height of the opened list.
void CreateEditorCombo(int control, EditorRect r, int font) {
  const int window = EditorWindow();
  platform::CreateComboList(window, control, r.x, r.y, r.w, r.h);
  platform::SetFont(window, control, font);
}

// A group box without title.
void CreateEditorFrame(int control, EditorRect r) {
  platform::CreateFrame(EditorWindow(), control, r.x, r.y, r.w, r.h, platform::kGroupFrame);
}

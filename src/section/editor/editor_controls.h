// The cross-section editor's layout: its geometry at the interface scale and
// the creation of its controls in the editor window that exists.
#pragma once

#include <string>

#include "section/model/editor_form_numbers.h"

// A text, or a whole number, right-aligned in the editor's 14 characters.
std::string NumberText(const std::string& text);
std::string NumberText(long value);

// A design length k of the editor's layout at the interface scale, rounded
// half to even.
int EditorScaled(double k);
// y of the row of layer i for the current layer count.
int EditorRowY(int layer);
// A position y moved by a design offset k at the interface scale: nint(y + k s).
int EditorShifted(int y, double k);

// A control's rectangle in window pixels.
struct EditorRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};
// A design rectangle at the interface scale.
EditorRect EditorScaledRect(double x, double y, double w, double h);

// Creation in the editor window that exists, with a font number and the
// platform's creation flags.
void CreateEditorLabel(int control, EditorRect r, const std::string& text, int font, unsigned flags = 0);
void CreateEditorEdit(int control, EditorRect r, const std::string& text, int font, unsigned flags = 0);
void CreateEditorCheck(int control, EditorRect r, const std::string& text, int font, unsigned flags = 0);
void CreateEditorOption(int control, EditorRect r, const std::string& text, int font, unsigned flags = 0);
void CreateEditorCombo(int control, EditorRect r, int font);
void CreateEditorFrame(int control, EditorRect r);

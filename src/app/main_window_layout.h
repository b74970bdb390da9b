// The controls of the main window described as data: number, kind, place,
// text, font and state at creation, in creation order.
#pragma once

#include <string>
#include <vector>

// A text of a control: a label-table row of the current language, or a fixed
// text that is the same in every language.
struct LayoutText {
  int labelRow = 0;
  const char* fixed = "";
};
inline LayoutText Row(int labelRow) { return {labelRow, ""}; }
inline LayoutText Fixed(const char* text) { return {0, text}; }
std::string Resolve(const LayoutText& text);

enum class LayoutKind {
  Label,
  CentredLabel,
  GroupFrame,
  SunkenFrame,
  EditField,
  DigitsField,
  ResultField,  // read-only, borderless
  ComboList,
  ComboEditable,
  CheckBox,
  Option,
  Button,
  ImageButton,
  Image,
  SunkenImage,
};

struct ControlLayout {
  int number = 0;
  LayoutKind kind = LayoutKind::Label;
  int x = 0, y = 0, w = 0, h = 0;
  LayoutText text;             // caption or initial text
  int font = 0;                // 0: the default interface font
  std::vector<LayoutText> items;
  int initialItem = 0;         // drop-down lists; -1 for none
  bool insertFirstItem = false;  // the list's one item is inserted at position 0
  int image = 0;               // image controls and image buttons
  LayoutText tooltip;
  bool disabled = false;
  bool keepSelection = false;  // edit fields that keep their selection visible
};

struct TabLayout {
  LayoutText caption;
  std::vector<ControlLayout> controls;
};

// Table R: the result bar, in creation order.
std::vector<ControlLayout> ResultBarLayout();
// Tables T0 to T3: the four input tabs.
std::vector<TabLayout> InputTabLayouts();
// Table S: the controls that end up on the toolbar strip.
std::vector<ControlLayout> ReportOptionLayouts();   // created after the preview button
std::vector<ControlLayout> ToolStripLayouts();      // created after the last separator

struct ToolButtonLayout {
  int number = 0;  // 0: a separator
  int image = 0;
  LayoutText tooltip;
};
// Table K: the toolbar buttons from left to right.
std::vector<ToolButtonLayout> ToolBarLayout();

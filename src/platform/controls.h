// Controls addressed by (window, number). Numbers are scoped per window.
// Creating a control under a number already used in that window replaces it.
// Every operation on a control that does not exist is a no-op; queries then
// give text "", state 0, item count -1, caret column 0 and false.
//
// Program writes never call program code: they run with the toolkit's
// signals blocked, and where the event rules say so (edit-field text changes)
// the layer queues the event itself.
// Defined in control_creation.cpp, control_access.cpp, combo_items.cpp,
//   edit_caret.cpp, panels.cpp, toolbar_strip.cpp, caption_room.cpp,
//   control_captions.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/images.h"

namespace platform {

enum class ControlKind {
  None,
  Label,
  Frame,
  EditField,
  ComboList,      // drop-down list: a choice of its items
  ComboEditable,  // combo whose text can also be typed
  CheckBox,
  Option,
  Button,
  ImageButton,
  Image,
  TabPanel,
  ScrollArea,
  ToolBar,
};

// Creation flags; combine with |.
enum ControlFlags : unsigned {
  kNoFlags = 0,
  kCentred = 1u << 0,         // label: centred text
  kDigitsOnly = 1u << 1,      // edit field: typed input limited to 0-9 (program writes unfiltered)
  kReadOnly = 1u << 2,        // edit field: read-only and borderless
  kRightAligned = 1u << 3,    // edit field: text right-aligned
  kKeepSelection = 1u << 4,   // edit field: selection stays visible without focus
  kSunken = 1u << 5,          // image control: sunken border (4 px wider and higher); frame, scroll area: sunken
  kGroupFrame = 1u << 6,      // frame: a group box with an empty caption
  kNewOptionGroup = 1u << 7,  // option: starts a new group even right after another option
  kCheckWithoutText = 1u << 8,
};

void CreateLabel(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags = 0);
// Decoration: transparent to the mouse, below the other controls.
void CreateFrame(int window, int control, int x, int y, int w, int h, unsigned flags = 0);
void CreateEditField(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags = 0);
// h is the height of the opened list.
void CreateComboList(int window, int control, int x, int y, int w, int h);
void CreateComboEditable(int window, int control, int x, int y, int w, int h);
void CreateCheckBox(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags = 0);
// Options created one directly after another in a window form a group; any
// other control created in between ends it (see kNewOptionGroup).
void CreateOption(int window, int control, int x, int y, int w, int h, const std::string& text, unsigned flags = 0);
void CreateButton(int window, int control, int x, int y, int w, int h, const std::string& text);
void CreateImageButton(int window, int control, int x, int y, int w, int h, ImageHandle image);
// Shows a copy of `image`; takes the image's size (plus 4 with kSunken) when
// w or h is 0. A left click raises an event; right and double clicks do not.
void CreateImageControl(int window, int control, int x, int y, int w, int h, ImageHandle image, unsigned flags = 0);
void CreateTabPanel(int window, int control, int x, int y, int w, int h);
void CreateScrollArea(int window, int control, int x, int y, int w, int h, int innerWidth, int innerHeight, int step,
                      unsigned flags = 0);
// A plain strip across the top of the window's client area, height h.
void CreateToolBar(int window, int control, int h);

bool Exists(int window, int control);
ControlKind KindOf(int window, int control);
void FreeControl(int window, int control);

// Text: label and button caption, edit-field or combo text. Setting the text
// of a drop-down combo selects the item with exactly that text (none: no
// selection). Writing an edit field's text so that it changes queues one
// change event for it and leaves the caret at position 0.
void SetText(int window, int control, const std::string& text);
std::string GetText(int window, int control);
// State: check box and option 0/1, combo item index (-1 none), tab panel
// current tab, scroll area vertical position. Program writes queue nothing;
// writing 1 to an option turns the others of its group off.
void SetState(int window, int control, int state);
int GetState(int window, int control);

void Enable(int window, int control, bool enabled);
bool IsEnabled(int window, int control);
void Show(int window, int control, bool shown);
bool IsShown(int window, int control);  // the control's own flag, not its parents'
void SetFont(int window, int control, int font);
void SetTooltip(int window, int control, const std::string& text);
std::string GetTooltip(int window, int control);
void SetFocus(int window, int control);  // raises the focus events like a user move
// Window-local number of the control that has the focus, -1 when none.
int FocusedControl(int window);

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};
Rect ControlRect(int window, int control);  // relative to its container

// The room a control gives its caption and the room its caption needs, in
// pixels in the control's own font. A check box or option gives its width
// less the indicator and its spacing, a push button its width less the
// bevel; a label wraps its caption at blanks within its width (a longer word
// needs more width). All 0 for controls without a caption.
struct CaptionRoom {
  int width = 0;
  int height = 0;
  int neededWidth = 0;
  int neededHeight = 0;
};
CaptionRoom CaptionRoomOf(int window, int control);
// The same for a combo's widest item in the combo's text area (left of the
// arrow); all 0 for a control that is no combo or a combo without items.
CaptionRoom WidestItemRoomOf(int window, int control);
// The same for an edit field's text: the width between the margins the
// field keeps beside its text, its height, and the text's width and line
// height in the field's font; all 0 for a control that is no edit field.
// A field shows a text that needs more width cut at its right end.
CaptionRoom TextRoomOf(int window, int control);
void MoveControl(int window, int control, int x, int y, int w, int h);

// Combo items.
void ClearItems(int window, int control);
void AddItem(int window, int control, const std::string& text);
void InsertItemAtStart(int window, int control, const std::string& text);
void SetItemText(int window, int control, int item, const std::string& text);
std::string GetItemText(int window, int control, int item);
int ItemCount(int window, int control);  // -1 when the control does not exist

// Tab panel.
void AddTab(int window, int control, const std::string& caption);
void SetTabCaption(int window, int control, int tab, const std::string& caption);
int TabCount(int window, int control);

// Scroll area.
void SetScrollInnerSize(int window, int control, int width, int height);
// The inner area: its size, at (0, 0); all 0 when there is no such scroll
// area.
Rect ScrollInnerArea(int window, int control);

// Image controls and image buttons: shows a copy of the image taken now; an
// image control is repainted at once (also inside a blocking operation), an
// image button when the event loop next runs.
void SetControlImage(int window, int control, ImageHandle image);

// Toolbar strip (created with CreateToolBar). A picture button raises the menu
// event (window, item); separators take room only.
void AddToolBarButton(int window, int toolbar, int item, ImageHandle image, const std::string& tooltip);
void AddToolBarSeparator(int window, int toolbar);
// Button rectangle within the strip, for tests and layout.
Rect ToolBarButtonRect(int window, int toolbar, int item);
void EnableToolBarButton(int window, int toolbar, int item, bool enabled);
void SetToolBarButtonTooltip(int window, int toolbar, int item, const std::string& text);
std::string ToolBarButtonTooltip(int window, int toolbar, int item);
bool ToolBarButtonEnabled(int window, int toolbar, int item);

// Caret and selection of edit fields (character positions from 0).
// The 1-based caret column of a one-line field: selection end + 1.
int GetCaretColumn(int window, int control);
// start == end puts the caret there without a selection.
void SelectEditText(int window, int control, int start, int end);
void SelectAllText(int window, int control);
struct Selection {
  int start = 0;
  int end = 0;
};
Selection GetSelection(int window, int control);

}  // namespace platform

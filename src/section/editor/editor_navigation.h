// Keyboard navigation of the cross-section editor: Tab and the arrow keys
// walk the layer table along two prepared orders, row by row from the top
// layer down or column by column from right to left.
#pragma once

// Shortcut numbers the editor registers for its window.
constexpr int kReturnShortcut = 11111;
constexpr int kTabShortcut = 2222;
constexpr int kRightShortcut = 3333;
constexpr int kLeftShortcut = 4444;
constexpr int kUpShortcut = 5555;
constexpr int kDownShortcut = 6666;

// Both orders from the layer count, the board-detail mode and the
// cross-layer checks; the next move starts from LayerCountCombo.
void BuildEditorFocusLists();
// Runs after every event of any window: a control that got the focus, and
// the checks and combos of the table, which report no focus, become the
// start of the next move.
void RecordEditorFocus(int control, int subtype);
// Moves the focus for a shortcut of the editor window, with wrap-around;
// Return does nothing.
void MoveEditorFocus(int shortcut);

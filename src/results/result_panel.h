// The result rows of the main window: hidden until a calculation fills them.
#pragma once

// Shows the element banner, hides every result row control and marks the
// panel as not belonging to the current input.
void HideResults();

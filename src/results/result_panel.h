// The result rows of the main window: hidden until a calculation fills them.
#pragma once

// Fills the rows from the results of the calculation just made and shows
// them in place of the element banner, each with its pass or fail mark, and
// counts the exceeded deflection checks. In fire design the deflection and
// vibration frames stay empty. The vibration row's verdict is written by the
// vibration check after it.
void ShowResults();
// Shows the element banner, hides every result row control and marks the
// panel as not belonging to the current input.
void HideResults();

// Input checks of the cross-section editor. Each reads its fields into the
// model and rewrites them right-aligned; a failing item shows its German
// message, sets CrossSectionInputError and, after OK, puts a valid value
// back into the field and gives it the focus. The model keeps the rejected
// value until the field is read again.
#pragma once

// The element width against each longitudinal layer's net width, or in
// board-detail mode against each layer's boards and joints; the width is
// raised to fit and checked again.
void CheckElementWidth();
// Shares of the cross layers: 1..100 %.
void CheckCrossLayerShare();
// Cross-board widths of the cross layers: 1..240 mm.
void CheckBoardWidth();
// Board-detail mode only: each layer's boards and joints against the element
// width, the remainder f7 and the net width. `triggerField` is the board or
// joint field whose focus loss started the check (0 for none): it is reset
// when its own layer fails.
void CheckBoardAndJointSum(int triggerField = 0);
// Net widths of the longitudinal layers against the element width.
void CheckLayerNetWidth();
// Each contact joint against the net widths of the two layers it joins.
void CheckContactJointWidth();

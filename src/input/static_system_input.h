// The span count and the cantilevers: the fields of the columns not in use
// are disabled and empty, and StaticSystem carries the span count and its
// flags.
#pragma once

// The span count chosen in SpanCountCombo, 1..5; 0 while its text is none
// of "1".."5".
int ChosenSpanCount();
// Applies the text of SpanCountCombo ("1".."5"); any other text changes
// nothing. All nine flags of StaticSystem are written, so nothing of an
// earlier span count survives. Never touches the imposed line-load fields
// (they follow the imposed-load mode) or the cantilever columns.
void ApplySpanCount();
// Enables column 0 (6) while its check is ticked; otherwise disables and
// empties it. The readers take the cantilevers from the checks themselves.
void ApplyLeftCantilever();
void ApplyRightCantilever();

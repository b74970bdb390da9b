// The span count and the cantilevers: the fields of the columns not in use
// are disabled and empty, and StaticSystem carries the span count and its
// flags.
#pragma once

// Applies the text of SpanCountCombo ("1".."5"); any other text changes
// nothing. Never touches the imposed line-load fields or the cantilevers.
void ApplySpanCount();
// Enables column 0 (6) while its check is ticked; otherwise disables and
// empties it.
void ApplyLeftCantilever();
void ApplyRightCantilever();

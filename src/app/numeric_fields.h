// The main window's numeric fields: span lengths, line and point loads with
// their positions, snow load, altitude, snow shape coefficient and fill
// density. Each correction is made in place while the user types (a text too
// long or out of range is emptied, a comma becomes a point, one point only),
// then the field discards the shown results and redraws what it feeds.
#pragma once

// Runs the handler of `control` when it is one of the numeric fields, for
// any of its events (also the focus arriving or leaving); false otherwise.
bool DispatchNumericField(int control);

// Moves every point load that lies beyond the length of its span or
// cantilever to its start (its position becomes "0"). A span's own field
// does so only when it is left, so the lengths are held to their loads here
// where they must be complete: on the way to a load tab and at calculate.
void KeepPointLoadsWithinTheirSpans();

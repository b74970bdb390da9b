// The main window's numeric fields: span lengths, line and point loads with
// their positions, snow load, altitude, snow shape coefficient and fill
// density. Each correction is made in place while the user types (a text too
// long or out of range is emptied, a comma becomes a point, one point only),
// then the field discards the shown results and redraws what it feeds.
#pragma once

// Runs the handler of `control` when it is one of the numeric fields, for
// any of its events (also the focus arriving or leaving); false otherwise.
bool DispatchNumericField(int control);

// The governing resistances over every support of the beam and the note on
// the elements' finger joints.
#pragma once

// The table only for more than one span or with a cantilever; the note
// always, worded by the norm. Sets ReportState.LastSupportLetter when the
// table is drawn.
void DrawSupportResistances();

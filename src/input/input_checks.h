// The checks run when a load tab is brought to the front: the element
// choice first, then the span lengths and the total length. Passing them is
// the only way the calculate button becomes enabled.
#pragma once

// Sets InputStatus.Complete; an incomplete element input is reported and
// brings tab 0 to the front.
void CheckElementInput();
// Empties lengths too short to be real, reports a missing span or
// cantilever length (tab 1), then runs ValidateSystemLength.
void ValidateSpanLengths();
// Refuses a total above 18 m, warns below 2.5 m, then enables calculate and
// redraws the system (and the loads while a load tab is in front).
void ValidateSystemLength();
// Refreshes the model, soffit and profile snapshots of a catalogue element.
void UpdateCatalogueElementFlag();

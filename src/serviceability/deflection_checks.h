// The three deflection checks on the element extremes of the deflection
// envelope: check 1 from variants 1 and 2, check 2 from variants 3 and 4,
// check 3 from variant 5.
#pragma once

// Sets ElementCheckW, MaxCheckW, the governing deflection, length and phrase
// of each check and UtilisationSummary.Deflection from
// ServiceabilityResults.ElementExtremes. In fire design every check value is
// 0 and no element governs.
void RunDeflectionChecks();

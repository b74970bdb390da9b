// The report's deflections in cold design: per element the three deflection
// checks with their span ratios, the verdict in the wording of the chosen
// norm and the note on large deflections within the limits.
#pragma once

void DrawDeflectionSection();

// The static system's picture with its loads, and the characteristic
// resistances and stiffness of every element of the beam, per element width.
#pragma once

// Follows the opening, whose Heading font draws this section's first line.
void DrawSystemAndSpanTable();

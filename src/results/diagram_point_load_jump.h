// The jump of the shear diagram at a point load: vertical lines at the
// load's column that close the gap between the entry short of the load and
// the first one at or beyond it, coloured by sign and split at the axis.
#pragma once

enum class PointLoadKind { Dead, Imposed };

// Draws the jump of element e's point load of the given kind into the shear
// diagram of combination k being drawn. Nothing for an absent element, a
// load outside the element, or a load with no entry of its element at or
// beyond it (except at the right cantilever's free end).
void DrawPointLoadJump(int k, int e, PointLoadKind kind);

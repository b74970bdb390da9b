// Thickening the outlines of a TrueType font file in memory, for a bold face
// whose outlines are those of its regular face.
#pragma once

#include <QByteArray>

namespace platform {

// The font with every outline grown outwards by `strengthX` to the left and
// the right and by `strengthY` up and down, each a fraction of the em, and
// then brought back to its former top and bottom: vertical stems thicken by
// twice `strengthX`, horizontal strokes by about twice `strengthY`, counters
// shrink by as much. Advance widths, heights, embedded bitmaps and every
// other table stay as they are, so text keeps its width and its positions.
// Empty when the data is no TrueType font with 'glyf' outlines.
QByteArray EmboldenedTrueType(const QByteArray& font, double strengthX, double strengthY);

// True when `font` draws "H", "o" and "e" with exactly the outlines of
// `other`: a bold file that does is the regular face spread wider and wants
// thickening; a true bold must not be thickened again.
bool CarriesOutlinesOf(const QByteArray& font, const QByteArray& other);

}  // namespace platform

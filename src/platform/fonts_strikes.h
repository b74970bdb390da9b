// The bitmap strikes of a TrueType font file, the hand-drawn glyphs it brings
// for a few small sizes.
#pragma once

#include <QByteArray>

namespace platform {

// The font without the strikes whose glyphs are not its own face's: strikes
// whose glyphs' advances differ from the face's advance widths at that size
// by more than 0.8 pixels on average, more than rounding and hinting
// explain. (Debian's Tahoma Bold carries the regular
// face's bitmaps for some sizes.) The font as it was when none strays or its
// strikes cannot be read.
QByteArray WithoutForeignStrikes(const QByteArray& file);

}  // namespace platform

#!/usr/bin/env python3
"""Makes the Tahoma Bold face the program registers, once, at build time.

Usage: make_bold_face.py REGULAR BOLD OUTPUT SECONDS

Debian's fonts-wine gives Tahoma Bold the outlines of the regular face with
the bold advance widths, bold bitmaps for 9 to 12 pixels and the regular
face's bitmaps for 13, 15 and 16: bold text would mostly look regular, only
spread wider. Where BOLD carries REGULAR's outlines, OUTPUT is BOLD with its
outlines thickened by about what separates the two weights' stems and the
regular face's bitmap sizes left out, and its description says what it was
made from and how; advance widths, the other names (copyright and licence
among them) and every other table stay the package's own. A bold file with
outlines of its own is copied as it is.

Every face read and the face written must map the letters that tell the
weights apart and hold composites of a few parts only. When a file is
missing, cannot be read, fails those checks, or the work takes longer than
SECONDS or more memory than a face needs, OUTPUT is left empty and the
program's "Tahoma" falls back to Liberation Sans and Liberation Sans Bold:
the build goes on, with a message.
"""
import io
import math
import sys

from fontTools.misc.roundTools import otRound
from fontTools.pens.areaPen import AreaPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import GlyphCoordinates

from font_work import check_face, describe, make_face, probe_outlines, read_font_file

PACKAGE = "fonts-wine"

# Of the em: on either side, and up and down.
STRENGTH_X = 0.035
STRENGTH_Y = 0.018
# Pixels, on average over a strike's glyphs, that its advances may stray
# from the outlines' before the strike counts as another face's.
MOST_STRAY = 0.8


def carries_outlines_of(font, other):
    """True when `font` draws the probe letters with exactly the outlines of
    `other`: such a bold file is the regular face spread wider and wants
    thickening; a true bold must not be thickened again."""
    return probe_outlines(font) == probe_outlines(other)


def miter(before, point, after, outwards):
    """How far, in strengths, a point moves so that both its edges move
    outwards by one strength, as a pen of that width would trace the
    outline; None for a spike turning back on itself, which has no outside."""
    def normal(start, end):
        dx, dy = end[0] - start[0], end[1] - start[1]
        length = math.hypot(dx, dy)
        return -dy / length * outwards, dx / length * outwards

    in_x, in_y = normal(before, point)
    out_x, out_y = normal(point, after)
    cosine = in_x * out_x + in_y * out_y
    if cosine < -0.9:
        return None
    shift_x, shift_y = (in_x + out_x) / (1 + cosine), (in_y + out_y) / (1 + cosine)
    # Sharp corners would stretch into long spikes: the miter stays within
    # twice the strength.
    length = math.hypot(shift_x, shift_y)
    if length > 2:
        shift_x, shift_y = shift_x * 2 / length, shift_y * 2 / length
    return shift_x, shift_y


def thicken(points, contour_ends, outwards, strength_x, strength_y):
    """The points of a glyph's contours moved outwards by the strengths, in
    font units. Points that coincide with the one before them move as it does,
    so a contour's work grows with its points, not with their square."""
    moved = list(points)
    start = 0
    for end in contour_ends:
        contour = points[start:end + 1]
        count = len(contour)
        # The first point of each run of coinciding points; a contour closing
        # on its first point runs on over its start.
        distinct = [i for i in range(count) if contour[i] != contour[i - 1]]
        for k, i in enumerate(distinct):
            shift = miter(contour[distinct[k - 1]], contour[i], contour[distinct[(k + 1) % len(distinct)]], outwards)
            if shift is None:
                continue
            x, y = contour[i]
            to = (otRound(x + shift[0] * strength_x), otRound(y + shift[1] * strength_y))
            run_end = distinct[k + 1] if k + 1 < len(distinct) else distinct[0] + count
            for j in range(i, run_end):
                moved[start + j % count] = to
        start = end + 1
    return moved


def keep_height(points, bottom, top):
    """The points brought back between the glyph's former bottom and top:
    bold letters stand on the baseline and reach the regular ones' heights,
    only their horizontal strokes are thicker."""
    low = min(y for _, y in points)
    high = max(y for _, y in points)
    if high == low:
        return points
    scale = (top - bottom) / (high - low)
    return [(x, bottom + otRound((y - low) * scale)) for x, y in points]


def thicken_outlines(font):
    """Every simple glyph thickened and brought back to its height, then
    every glyph's box (composites' from their thickened parts) recalculated;
    the left side bearings move with the boxes' left edges, so origins and
    advances stay where they were."""
    glyf, hmtx = font["glyf"], font["hmtx"]
    units = font["head"].unitsPerEm
    was_left = {}
    for name in font.getGlyphOrder():
        glyph = glyf[name]
        if glyph.numberOfContours == 0:
            continue
        was_left[name] = glyph.xMin
        if glyph.isComposite():
            continue
        # TrueType winds outer contours clockwise (negative area), but a font
        # drawn the other way round thickens as well; counters shrink.
        area = AreaPen(glyf)
        glyph.draw(area, glyf)
        outwards = 1 if area.value < 0 else -1
        points = [tuple(p) for p in glyph.coordinates]
        moved = thicken(points, glyph.endPtsOfContours, outwards, STRENGTH_X * units, STRENGTH_Y * units)
        ys = [y for _, y in points]
        glyph.coordinates = GlyphCoordinates(keep_height(moved, min(ys), max(ys)))
    for name, left in was_left.items():
        glyph = glyf[name]
        glyph.recalcBounds(glyf)
        advance, bearing = hmtx[name]
        hmtx[name] = (advance, bearing + glyph.xMin - left)


def foreign_strikes(font):
    """The indexes of the bitmap sizes whose advances are not the font's own
    at their size: another face's bitmaps. A strike whose advances cannot be
    read is kept."""
    units = font["head"].unitsPerEm
    hmtx = font["hmtx"]
    foreign = []
    for number, (strike, images) in enumerate(zip(font["EBLC"].strikes, font["EBDT"].strikeData)):
        ppem = strike.bitmapSizeTable.ppemX
        strays = []
        for index in strike.indexSubTables:
            for name in index.names:
                metrics = getattr(images.get(name), "metrics", None) or getattr(index, "metrics", None)
                advance = getattr(metrics, "Advance", getattr(metrics, "horiAdvance", None))
                if advance is not None and name in hmtx.metrics:
                    strays.append(abs(advance - hmtx[name][0] * ppem / units))
        if strays and sum(strays) / len(strays) > MOST_STRAY:
            foreign.append(number)
    return foreign


def make_bold_face(regular_path, bold_path, output_path):
    """Writes the bold face to output_path; the message of what was made."""
    bold_data = read_font_file(bold_path)
    regular = TTFont(io.BytesIO(read_font_file(regular_path)), lazy=False)
    check_face(regular, regular_path)
    # Checked on a face of its own: the tables the work does not touch are
    # written as the package has them, not decompiled and compiled again.
    check_face(TTFont(io.BytesIO(bold_data), lazy=False), bold_path)
    bold = TTFont(io.BytesIO(bold_data), lazy=False, recalcTimestamp=False)
    if carries_outlines_of(bold, regular):
        thicken_outlines(bold)
        sizes = []
        if "EBLC" in bold and "EBDT" in bold:
            for number in reversed(foreign_strikes(bold)):
                sizes.insert(0, bold["EBLC"].strikes.pop(number).bitmapSizeTable.ppemX)
                del bold["EBDT"].strikeData[number]
        changes = "outlines thickened (the package's are the regular face's)"
        if sizes:
            changes += f", the regular face's bitmap sizes {', '.join(map(str, sizes))} px left out"
        describe(bold, bold_path, PACKAGE, changes)
        bold.save(output_path)
        said = f"thickened the outlines of {bold_path}, left out the regular face's bitmap sizes {sizes}"
    else:
        with open(output_path, "wb") as output:
            output.write(bold_data)
        said = f"{bold_path} has bold outlines of its own and is used as it is"
    # What was written passes the same checks, or the face is not used.
    check_face(TTFont(output_path, lazy=False), output_path)
    return said


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    regular_path, bold_path, output_path = argv[1:4]
    made, said = make_face(make_bold_face, (regular_path, bold_path), output_path, float(argv[4]))
    if made:
        print(f"make_bold_face: {said}")
    else:
        print(f"make_bold_face: no Tahoma Bold made ({said}); "
              "the program's Tahoma falls back to Liberation Sans and Liberation Sans Bold")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Makes a narrow face the result panel writes its numbers in, once, at
build time.

Usage: make_narrow_face.py NARROW PLAIN OUTPUT SECONDS

The panel writes a number too wide for its field in a narrow face of the
field's size and weight. Asked for by a system name, that face would be
whatever fontconfig holds: Liberation Sans Narrow, Nimbus Sans Narrow, or
DejaVu Sans, which is wider than the plain face. OUTPUT is NARROW (a face
of fonts-liberation's Liberation Sans Narrow) under the program's own family
name, FAMILY, which no system font carries: the program registers it and
asks for it by that name. Of the names only the family, full, unique and
PostScript names change, and the description says what the face was made
from and that only its names were changed; copyright, trademark and licence
stay the package's own, and so does every other table: outlines, hinting
and advance widths are the package's.

NARROW must read whole, be of the weight class, bold and italic of PLAIN
(fonts-liberation's Liberation Sans of the same weight), map every character
the panel writes, draw each no wider than PLAIN does and the digits
narrower: a face wider than the plain one would cut the very numbers it is
there for, and one as wide would fit no number more. When a file is
missing, cannot be read, fails those checks, or the work takes longer than
SECONDS, OUTPUT is left empty and the program's narrow face falls back to
Liberation Sans: the build goes on, with a message.
"""
import io
import sys

from fontTools.ttLib import TTFont

from font_work import FAMILY_NAME, FULL_NAME, check_face, describe, family_languages, make_face, read_font_file

FAMILY = "KVT Narrow"
PACKAGE = "fonts-liberation"
# What the panel writes in the narrow face: numbers, plain or in powers of
# ten, their units, and "?" for a value that is no number.
PANEL_CHARACTERS = "0123456789.-E kNm?"
# Most of every number: these a narrow face draws narrower than the plain one.
DIGITS = "0123456789"
# The names that say which face a file is, besides its family and full
# name: style, unique and PostScript name, and the typographic family and
# style a file may carry.
STYLE_NAME, UNIQUE_NAME, POSTSCRIPT_NAME = 2, 3, 6
TYPOGRAPHIC_NAMES = (16, 17)
# OS/2 fsSelection and head macStyle bits.
ITALIC_SELECTION, BOLD_SELECTION = 1 << 0, 1 << 5
ITALIC_STYLE = 1 << 1


def style_of(face):
    """What must match between the narrow and the plain face besides the
    weight class: bold and italic."""
    os2 = face["OS/2"]
    return (bool(os2.fsSelection & BOLD_SELECTION),
            bool(os2.fsSelection & ITALIC_SELECTION or face["head"].macStyle & ITALIC_STYLE))


def advances(face, path):
    """Each panel character's advance width in ems."""
    cmap = face.getBestCmap() or {}
    units = face["head"].unitsPerEm
    widths = {}
    for character in PANEL_CHARACTERS:
        name = cmap.get(ord(character))
        if name is None:
            raise ValueError(f'{path}: "{character}" maps to no glyph')
        widths[character] = face["hmtx"][name][0] / units
    return widths


def check_narrow(narrow, narrow_path, plain, plain_path):
    """Raises unless the narrow face is of the plain face's style and weight
    class, draws every panel character no wider than it and the digits
    narrower."""
    if style_of(narrow) != style_of(plain):
        raise ValueError(f"{narrow_path} (bold, italic {style_of(narrow)}) is not of the style of "
                         f"{plain_path} {style_of(plain)}")
    # On its own: fontconfig matches a face's weight by its weight class,
    # whatever its bold bits say.
    weight, plain_weight = narrow["OS/2"].usWeightClass, plain["OS/2"].usWeightClass
    if weight != plain_weight:
        raise ValueError(f"{narrow_path} is of the weight class {weight}, {plain_path} of {plain_weight}")
    plain_widths = advances(plain, plain_path)
    for character, width in advances(narrow, narrow_path).items():
        if width > plain_widths[character]:
            raise ValueError(f'{narrow_path} draws "{character}" wider than {plain_path}')
        if character in DIGITS and width == plain_widths[character]:
            raise ValueError(f'{narrow_path} is no narrower than {plain_path}: it draws "{character}" as wide')


def rename(face):
    """The face's names made the program's own, its style kept: "Regular"
    or "Bold" as the file names it."""
    names = face["name"]
    style = names.getDebugName(STYLE_NAME) or "Regular"
    full = FAMILY if style == "Regular" else f"{FAMILY} {style}"
    own = {FAMILY_NAME: FAMILY, UNIQUE_NAME: full, FULL_NAME: full,
           POSTSCRIPT_NAME: f"{FAMILY.replace(' ', '')}-{style.replace(' ', '')}"}
    languages = family_languages(face)
    names.names = [record for record in names.names
                   if record.nameID not in own and record.nameID not in TYPOGRAPHIC_NAMES]
    for language in languages:
        for number, text in own.items():
            names.setName(text, number, *language)


def make_narrow_face(narrow_path, plain_path, output_path):
    """Writes the renamed face to output_path; the message of what was made."""
    narrow_data = read_font_file(narrow_path)
    plain = TTFont(io.BytesIO(read_font_file(plain_path)), lazy=False)
    check_face(plain, plain_path)
    # Checked on a face of its own: the tables the work does not touch are
    # written as the package has them, not decompiled and compiled again.
    narrow = TTFont(io.BytesIO(narrow_data), lazy=False)
    check_face(narrow, narrow_path)
    check_narrow(narrow, narrow_path, plain, plain_path)
    face = TTFont(io.BytesIO(narrow_data), recalcBBoxes=False, recalcTimestamp=False)
    describe(face, narrow_path, PACKAGE, f"renamed to the family {FAMILY}, only its names changed")
    rename(face)
    face.save(output_path)
    # What was written passes the same checks, or the face is not used.
    written = TTFont(output_path, lazy=False)
    check_face(written, output_path)
    check_narrow(written, output_path, plain, plain_path)
    return f"{narrow_path} made {written['name'].getDebugName(FULL_NAME)}"


def main(argv):
    if len(argv) != 5:
        print(__doc__, file=sys.stderr)
        return 2
    narrow_path, plain_path, output_path = argv[1:4]
    made, said = make_face(make_narrow_face, (narrow_path, plain_path), output_path, float(argv[4]))
    if made:
        print(f"make_narrow_face: {said}")
    else:
        print(f"make_narrow_face: no {FAMILY} made ({said}); "
              "the result panel's narrow face falls back to Liberation Sans")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

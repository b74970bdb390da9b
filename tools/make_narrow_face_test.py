#!/usr/bin/env python3
"""The narrow faces the build made are fonts-liberation's Liberation Sans
Narrow under the program's own family, and the build falls back instead of
failing or stalling on a missing, damaged or unfit package file.

Usage: make_narrow_face_test.py MADE_REGULAR MADE_BOLD LIBERATION_FOLDER
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

MAKE = pathlib.Path(__file__).with_name("make_narrow_face.py")
MADE_REGULAR, MADE_BOLD, LIBERATION = ((pathlib.Path(argument) for argument in sys.argv[1:4])
                                       if len(sys.argv) == 4 else (None, None, None))
# As the build gives it.
SECONDS = 120
FALLBACK = "the result panel's narrow face falls back to Liberation Sans"


def make(narrow, plain, output, seconds=SECONDS):
    """Runs the generator as the build does; its exit code and what it said."""
    done = subprocess.run([sys.executable, str(MAKE), str(narrow), str(plain), str(output), str(seconds)],
                          capture_output=True, text=True, timeout=2 * SECONDS)
    return done.returncode, done.stdout + done.stderr


def names(face):
    """Every name record's text by its number, in all its platforms and
    languages."""
    found = {}
    for record in face["name"].names:
        found.setdefault(record.nameID, set()).add(record.toUnicode())
    return found


def box_glyph(width):
    pen = TTGlyphPen(None)
    pen.moveTo((50, 0))
    pen.lineTo((50, 700))
    pen.lineTo((width - 50, 700))
    pen.lineTo((width - 50, 0))
    pen.closePath()
    return pen.glyph()


def write_face(path, width=250, characters="0123456789.-E kNm?Hoe", weight=400, italic=False, units=1000,
               digit_width=None):
    """A small TrueType face whose glyphs are boxes `width` units wide of
    `units`, the digits `digit_width` if given, mapped for `characters`."""
    widths = {".notdef": 500}
    widths.update({f"u{ord(c):04X}": digit_width if digit_width and c.isdigit() else width for c in characters})
    glyphs = {name: box_glyph(advance) for name, advance in widths.items()}
    builder = FontBuilder(units, isTTF=True)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap({ord(c): f"u{ord(c):04X}" for c in characters})
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({name: (advance, 50) for name, advance in widths.items()})
    builder.setupHorizontalHeader(ascent=900, descent=-200)
    builder.setupNameTable({"familyName": "Some Sans Narrow", "styleName": "Bold" if weight >= 700 else "Regular"})
    bold = weight >= 700
    builder.setupOS2(usWeightClass=weight, fsSelection=(1 << 5 if bold else 0) | (1 if italic else 0) or 1 << 6)
    builder.updateHead(macStyle=(1 if bold else 0) | (2 if italic else 0))
    builder.setupPost()
    builder.save(str(path))


class MadeFaces(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        assert MADE_REGULAR and MADE_BOLD and LIBERATION, "give the made faces and the fonts-liberation folder"
        assert (LIBERATION / "LiberationSansNarrow-Regular.ttf").exists(), \
            "fonts-liberation is missing; scripts/install-deps installs it"
        cls.faces = [(MADE_REGULAR, LIBERATION / "LiberationSansNarrow-Regular.ttf", "Regular"),
                     (MADE_BOLD, LIBERATION / "LiberationSansNarrow-Bold.ttf", "Bold")]

    def test_the_family_is_the_programs_own_and_the_rights_the_packages(self):
        for made, package, style in self.faces:
            with self.subTest(face=style):
                made_names, package_names = names(TTFont(made)), names(TTFont(package))
                full = "KVT Narrow" if style == "Regular" else "KVT Narrow Bold"
                self.assertEqual(made_names[1], {"KVT Narrow"})
                self.assertEqual(made_names[2], {style})
                self.assertEqual(made_names[3], {full})
                self.assertEqual(made_names[4], {full})
                self.assertEqual(made_names[6], {f"KVTNarrow-{style}"})
                # No name left that fontconfig would take for a family of the
                # system's.
                for number in (1, 3, 4, 6, 16, 17):
                    self.assertFalse(any("Liberation" in text for text in made_names.get(number, ())), number)
                # Copyright, trademark, licence and its address.
                for number in (0, 7, 13, 14):
                    self.assertTrue(package_names[number])
                    self.assertEqual(made_names[number], package_names[number], number)

    def test_the_description_says_what_the_face_was_made_from(self):
        made_from = {
            "Regular": "Modified by the Vendralith KVT build from Liberation Sans Narrow of the Debian package "
                       "fonts-liberation: renamed to the family KVT Narrow, only its names changed.",
            "Bold": "Modified by the Vendralith KVT build from Liberation Sans Narrow Bold of the Debian package "
                    "fonts-liberation: renamed to the family KVT Narrow, only its names changed.",
        }
        for made, _, style in self.faces:
            with self.subTest(face=style):
                records = TTFont(made)["name"].names
                # Wherever the family is named, so whichever language a
                # system reads.
                self.assertEqual({(r.platformID, r.platEncID, r.langID) for r in records if r.nameID == 10},
                                 {(r.platformID, r.platEncID, r.langID) for r in records if r.nameID == 1})
                self.assertEqual({r.toUnicode() for r in records if r.nameID == 10}, {made_from[style]})

    def test_every_other_table_is_the_packages_byte_for_byte(self):
        # Outlines, hinting, metrics and kerning alike: the panel draws what
        # Liberation Sans Narrow draws.
        for made, package, style in self.faces:
            with self.subTest(face=style):
                made_face, package_face = TTFont(made), TTFont(package)
                self.assertEqual(sorted(made_face.keys()), sorted(package_face.keys()))
                for tag in package_face.reader.keys():
                    if tag not in ("name", "head"):
                        self.assertEqual(made_face.reader[tag], package_face.reader[tag], tag)
                # The head table differs in its checksum adjustment only.
                made_head, package_head = made_face.reader["head"], package_face.reader["head"]
                self.assertEqual(made_head[:8] + made_head[12:], package_head[:8] + package_head[12:])


class UnfitPackage(unittest.TestCase):
    """Each unfit face gives the message and the fallback, for the reason it
    has, and leaves the face empty."""

    def expect_fallback(self, narrow, plain, reason, seconds=SECONDS):
        with tempfile.TemporaryDirectory() as scratch:
            output = pathlib.Path(scratch) / "narrow.ttf"
            output.write_bytes(b"an older face")
            code, said = make(narrow, plain, output, seconds)
            self.assertEqual(code, 0, said)
            self.assertIn("no KVT Narrow made", said)
            self.assertIn(reason, said)
            self.assertIn(FALLBACK, said)
            self.assertEqual(output.read_bytes(), b"")
            self.assertFalse(output.with_name("narrow.ttf.part").exists())

    def test_a_damaged_or_missing_file_falls_back(self):
        narrow = (LIBERATION / "LiberationSansNarrow-Regular.ttf").read_bytes()
        plain = LIBERATION / "LiberationSans-Regular.ttf"
        cases = [
            ("truncated", narrow[:len(narrow) // 2], "ValueError"),
            ("no font at all", b"not a font at all, only words", "Not a TrueType or OpenType font"),
            ("empty", b"", "Not a TrueType or OpenType font"),
            ("a pipe", None, "is no regular file"),
            ("missing", None, "No such file"),
        ]
        for what, data, reason in cases:
            with self.subTest(narrow=what), tempfile.TemporaryDirectory() as scratch:
                path = pathlib.Path(scratch) / "LiberationSansNarrow-Regular.ttf"
                if data is not None:
                    path.write_bytes(data)
                elif what == "a pipe":
                    os.mkfifo(path)
                self.expect_fallback(path, plain, reason)

    def test_a_face_unfit_for_the_panel_falls_back(self):
        plain = LIBERATION / "LiberationSans-Regular.ttf"
        with tempfile.TemporaryDirectory() as folder:
            scratch = pathlib.Path(folder)
            # Liberation Sans draws its digits 0.556 em wide, "." and " " 0.278 em.
            cases = [
                ("wider than the plain face", dict(width=600), 'draws "0" wider than'),
                ("without a unit's letter", dict(characters="0123456789.-E Nm?Hoe"), '"k" maps to no glyph'),
                ("bold", dict(weight=700), "is not of the style of"),
                ("italic", dict(italic=True), "is not of the style of"),
            ]
            for what, face, reason in cases:
                with self.subTest(narrow=what):
                    write_face(scratch / "narrow.ttf", **face)
                    self.expect_fallback(scratch / "narrow.ttf", plain, reason)
            # Liberation Sans Narrow Bold is no narrow face of the regular
            # Liberation Sans.
            self.expect_fallback(LIBERATION / "LiberationSansNarrow-Bold.ttf", plain, "is not of the style of")

    def test_a_face_no_narrower_than_the_plain_one_falls_back(self):
        with tempfile.TemporaryDirectory() as folder:
            scratch = pathlib.Path(folder)
            # Liberation Sans draws its digits 1139 units of 2048 wide; the
            # small face draws all else far narrower.
            write_face(scratch / "plain-digits.ttf", width=300, units=2048, digit_width=1139)
            regular, bold = LIBERATION / "LiberationSans-Regular.ttf", LIBERATION / "LiberationSans-Bold.ttf"
            cases = [
                ("Liberation Sans", regular, regular),
                ("Liberation Sans Bold", bold, bold),
                ("only its digits as wide", scratch / "plain-digits.ttf", regular),
            ]
            for what, narrow, plain in cases:
                with self.subTest(narrow=what):
                    self.expect_fallback(narrow, plain, f"is no narrower than {plain}")

    def test_a_face_of_another_weight_class_falls_back(self):
        # Liberation Sans Narrow with nothing changed but its weight class:
        # its bold bits and slant are still those of the plain face it is given.
        cases = [("Regular", 700), ("Regular", 500), ("Regular", 300), ("Bold", 400), ("Bold", 800)]
        with tempfile.TemporaryDirectory() as folder:
            scratch = pathlib.Path(folder)
            for style, weight in cases:
                with self.subTest(narrow=style, weight=weight):
                    face = TTFont(LIBERATION / f"LiberationSansNarrow-{style}.ttf")
                    face["OS/2"].usWeightClass = weight
                    face.save(scratch / "narrow.ttf")
                    self.expect_fallback(scratch / "narrow.ttf", LIBERATION / f"LiberationSans-{style}.ttf",
                                         f"is of the weight class {weight}")

    def test_a_fit_face_is_made(self):
        # The small face above, as it is: the cases differ from it in one
        # thing each.
        with tempfile.TemporaryDirectory() as folder:
            scratch = pathlib.Path(folder)
            write_face(scratch / "narrow.ttf")
            output = scratch / "made.ttf"
            code, said = make(scratch / "narrow.ttf", LIBERATION / "LiberationSans-Regular.ttf", output)
            self.assertEqual(code, 0, said)
            self.assertIn("made KVT Narrow", said)
            self.assertEqual(names(TTFont(output))[1], {"KVT Narrow"})

    def test_work_past_the_time_limit_is_given_up(self):
        # No face is made within a thousandth of a second.
        self.expect_fallback(LIBERATION / "LiberationSansNarrow-Regular.ttf", LIBERATION / "LiberationSans-Regular.ttf",
                             "took longer than 0.001 s", seconds=0.001)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

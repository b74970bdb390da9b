#!/usr/bin/env python3
"""The Tahoma Bold the build made is the package's bold face made bold, and
the build falls back instead of failing or stalling on a damaged package
file.

Usage: make_bold_face_test.py MADE_FACE WINE_FONT_FOLDER
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import unittest

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent

MAKE = pathlib.Path(__file__).with_name("make_bold_face.py")
MADE, WINE = (pathlib.Path(argument) for argument in sys.argv[1:3]) if len(sys.argv) == 3 else (None, None)
STEM_GROWTH = 2 * 0.035 * 2048  # font units: the thickening on either side of a stem
# As the build gives it.
SECONDS = 120
LARGEST_FONT_FILE = 1024 * 1024


def make(regular, bold, output, seconds=SECONDS):
    """Runs the generator as the build does; its exit code and what it said."""
    done = subprocess.run([sys.executable, str(MAKE), str(regular), str(bold), str(output), str(seconds)],
                          capture_output=True, text=True, timeout=2 * SECONDS)
    return done.returncode, done.stdout + done.stderr


def box_glyph(left, bottom, right, top):
    pen = TTGlyphPen(None)
    pen.moveTo((left, bottom))
    pen.lineTo((left, top))
    pen.lineTo((right, top))
    pen.lineTo((right, bottom))
    pen.closePath()
    glyph = pen.glyph()
    glyph.recalcBounds(None)
    return glyph


def composite_glyph(*parts):
    """A composite of the named glyphs, each moved 10 units right of the one
    before; its box is left empty."""
    glyph = Glyph()
    glyph.numberOfContours = -1
    glyph.components = []
    for number, name in enumerate(parts):
        component = GlyphComponent()
        component.glyphName = name
        component.x, component.y = 10 * number, 0
        component.flags = 0
        glyph.components.append(component)
    glyph.xMin = glyph.yMin = glyph.xMax = glyph.yMax = 0
    return glyph


def write_face(path, stem=200, letters="Hoe", extra=None, padding=0):
    """A small TrueType Tahoma whose letters are boxes `stem` units wide,
    mapped for `letters`; `extra` adds glyphs by name. Bounds are left as
    given: working them out would walk nested composites."""
    glyphs = {".notdef": box_glyph(0, 0, 500, 700)}
    glyphs.update({letter: box_glyph(100, 0, 100 + stem, 700) for letter in "Hoe"})
    glyphs.update(extra or {})
    builder = FontBuilder(2048, isTTF=True)
    builder.setupGlyphOrder(list(glyphs))
    builder.setupCharacterMap({ord(letter): letter for letter in letters})
    builder.setupGlyf(glyphs, calcGlyphBounds=False)
    builder.setupHorizontalMetrics({name: (1000, 100) for name in glyphs})
    builder.setupHorizontalHeader(ascent=1800, descent=-400)
    builder.setupNameTable({"familyName": "Tahoma", "styleName": "Bold" if stem > 200 else "Regular"})
    builder.setupOS2()
    builder.setupPost()
    builder.font.recalcBBoxes = False
    builder.save(str(path))
    with open(path, "ab") as file:
        file.write(b"\0" * padding)


def nested(depth, parts):
    """Composites n0 .. n{depth - 1}, each of `parts` copies of the next; the
    last one's part is the simple glyph H."""
    names = [f"n{level}" for level in range(depth)] + ["H"]
    return {names[level]: composite_glyph(*[names[level + 1]] * parts) for level in range(depth)}


class MadeFace(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        assert MADE and WINE, "give the made face and the fonts-wine folder"
        assert (WINE / "tahomabd.ttf").exists(), "fonts-wine is missing; scripts/install-deps installs it"
        cls.made = TTFont(MADE, lazy=False)
        cls.package = TTFont(WINE / "tahomabd.ttf", lazy=False)

    def test_reads_back_whole_with_the_package_names(self):
        self.made.ensureDecompiled()
        names, package_names = self.made["name"], self.package["name"]
        self.assertEqual(names.getDebugName(1), "Tahoma")
        self.assertEqual(names.getDebugName(2), "Bold")
        # Copyright, licence and its address: the package's own.
        for number in (0, 13, 14):
            with self.subTest(name=number):
                self.assertTrue(package_names.getDebugName(number))
                self.assertEqual(names.getDebugName(number), package_names.getDebugName(number))

    def test_the_description_says_what_the_face_was_made_from(self):
        records = self.made["name"].names
        # Wherever the family is named, so whichever language a system reads.
        self.assertEqual({(r.platformID, r.platEncID, r.langID) for r in records if r.nameID == 10},
                         {(r.platformID, r.platEncID, r.langID) for r in records if r.nameID == 1})
        self.assertEqual({r.toUnicode() for r in records if r.nameID == 10},
                         {"Modified by the Vendralith KVT build from Tahoma Bold of the Debian package fonts-wine: "
                          "outlines thickened (the package's are the regular face's), the regular face's bitmap "
                          "sizes 13, 15, 16 px left out."})

    def test_only_the_bold_bitmap_sizes_stay(self):
        def sizes(face):
            return [strike.bitmapSizeTable.ppemX for strike in face["EBLC"].strikes]

        # The package's bitmaps of 13, 15 and 16 pixels are the regular face's.
        self.assertEqual(sizes(self.package), [9, 10, 11, 12, 13, 15, 16])
        self.assertEqual(sizes(self.made), [9, 10, 11, 12])
        self.assertEqual(len(self.made["EBDT"].strikeData), 4)

    def test_advances_and_origins_are_the_package_faces(self):
        self.assertEqual(self.made.getGlyphOrder(), self.package.getGlyphOrder())
        glyf, package_glyf = self.made["glyf"], self.package["glyf"]
        for name in self.package.getGlyphOrder():
            advance, bearing = self.made["hmtx"][name]
            package_advance, package_bearing = self.package["hmtx"][name]
            self.assertEqual(advance, package_advance, name)
            if glyf[name].numberOfContours != 0:
                # The bearing moves with the outline's left edge.
                self.assertEqual(bearing - glyf[name].xMin, package_bearing - package_glyf[name].xMin, name)

    def test_stems_thicken_and_glyphs_keep_their_height(self):
        glyf, package_glyf = self.made["glyf"], self.package["glyf"]
        # "l" is one stem, "H" two stems outside and a bar: both widen by
        # the thickening on either side.
        for name in ("l", "H", "I"):
            with self.subTest(glyph=name):
                grown = (glyf[name].xMax - glyf[name].xMin) - (package_glyf[name].xMax - package_glyf[name].xMin)
                self.assertAlmostEqual(grown, STEM_GROWTH, delta=2)
        # Between the bottom and top of the package's points (the package's
        # boxes are off by a unit here and there).
        for name in self.package.getGlyphOrder():
            if package_glyf[name].numberOfContours > 0:
                ys = [y for _, y in package_glyf[name].coordinates]
                self.assertEqual((glyf[name].yMin, glyf[name].yMax), (min(ys), max(ys)), name)

    def test_composite_boxes_are_their_parts_boxes(self):
        glyf = self.made["glyf"]

        def box(name):
            """A glyph's box from its parts' boxes: exact for parts placed
            by an offset alone."""
            glyph = glyf[name]
            if not glyph.isComposite():
                return glyph.xMin, glyph.yMin, glyph.xMax, glyph.yMax
            boxes = []
            for part in glyph.components:
                if hasattr(part, "transform") or not hasattr(part, "x"):
                    return None
                inner = box(part.glyphName)
                if inner is None:
                    return None
                boxes.append((inner[0] + part.x, inner[1] + part.y, inner[2] + part.x, inner[3] + part.y))
            return (min(b[0] for b in boxes), min(b[1] for b in boxes), max(b[2] for b in boxes),
                    max(b[3] for b in boxes))

        checked = 0
        for name in self.made.getGlyphOrder():
            expected = box(name) if glyf[name].isComposite() else None
            if expected:
                checked += 1
                self.assertEqual((glyf[name].xMin, glyf[name].yMin, glyf[name].xMax, glyf[name].yMax), expected, name)
        self.assertGreater(checked, 500)  # of the package's 553 composites

    def test_a_bold_face_of_its_own_is_used_as_it_is(self):
        with tempfile.TemporaryDirectory() as scratch:
            output = pathlib.Path(scratch) / "bold.ttf"
            code, said = make(WINE / "tahoma.ttf", MADE, output)
            self.assertEqual(code, 0, said)
            self.assertEqual(output.read_bytes(), MADE.read_bytes())


class DamagedPackage(unittest.TestCase):
    def test_the_build_falls_back_without_failing(self):
        bold = (WINE / "tahomabd.ttf").read_bytes()
        damaged = {
            "truncated": bold[:len(bold) // 2],
            "no font at all": b"not a font at all, only words",
            "empty": b"",
            "its glyph outlines overwritten": bold[:len(bold) // 3] + b"\xff" * 4096 + bold[len(bold) // 3 + 4096:],
        }
        for what, data in [*damaged.items(), ("a pipe", None), ("missing", None)]:
            with self.subTest(bold=what), tempfile.TemporaryDirectory() as scratch:
                path = pathlib.Path(scratch) / "tahomabd.ttf"
                if data is not None:
                    path.write_bytes(data)
                elif what == "a pipe":
                    os.mkfifo(path)
                output = pathlib.Path(scratch) / "made.ttf"
                output.write_bytes(b"an older face")
                code, said = make(WINE / "tahoma.ttf", path, output)
                self.assertEqual(code, 0, said)
                self.assertIn("no Tahoma Bold made", said)
                self.assertIn("falls back to Liberation Sans", said)
                self.assertEqual(output.read_bytes(), b"")
                self.assertFalse(output.with_name("made.ttf.part").exists())


class DamagedFaces(unittest.TestCase):
    """Small faces made here: each damaged one gives the message and the
    fallback, for the reason it has, long before the time limit."""

    def make_from(self, scratch, regular, bold, seconds=SECONDS):
        output = scratch / "made.ttf"
        output.write_bytes(b"an older face")
        started = time.monotonic()
        code, said = make(regular, bold, output, seconds)
        self.assertEqual(code, 0, said)
        return output, said, time.monotonic() - started

    def test_sound_faces_are_made(self):
        with tempfile.TemporaryDirectory() as folder:
            scratch = pathlib.Path(folder)
            write_face(scratch / "regular.ttf")
            # The small faces have no full name, which the description then
            # takes from the file, and no bitmaps to leave out; a face used as
            # it is is described as the package has it.
            thickened = ("Modified by the Vendralith KVT build from bold.ttf of the Debian package fonts-wine: "
                         "outlines thickened (the package's are the regular face's).")
            for what, stem, expected, description in [("its own outlines", 300, "used as it is", None),
                                                      ("the regular outlines", 200, "thickened the outlines",
                                                       thickened)]:
                with self.subTest(bold=what):
                    write_face(scratch / "bold.ttf", stem=stem, extra=nested(3, 2))
                    output, said, _ = self.make_from(scratch, scratch / "regular.ttf", scratch / "bold.ttf")
                    self.assertIn(expected, said)
                    self.assertEqual(TTFont(output)["name"].getDebugName(1), "Tahoma")
                    self.assertEqual(TTFont(output)["name"].getDebugName(10), description)

    def test_a_damaged_face_falls_back_for_its_reason(self):
        cycle = {"a": composite_glyph("b"), "b": composite_glyph("H", "a")}
        cases = [
            # A bold of its own that lacks a letter used to be copied unread.
            ("bold", '"e" maps to no glyph', dict(stem=300, letters="Ho")),
            ("bold", '"H" maps to no glyph', dict(stem=300, letters="")),
            ("bold", '"o" maps to no glyph', dict(letters="He")),
            ("regular", '"H" maps to no glyph', dict(letters="oe")),
            # Each level doubles the parts: 2 ** 22 of them, to be thickened
            # in a bold carrying the regular outlines.
            ("bold", "nest deeper than 8", dict(extra=nested(22, 2))),
            ("bold", "nest deeper than 8", dict(stem=300, extra=nested(22, 2))),
            ("bold", "more than 64 parts", dict(stem=300, extra=nested(7, 2))),
            ("regular", "more than 64 parts", dict(extra=nested(7, 2))),
            ("bold", "contains itself", dict(stem=300, extra=cycle)),
            ("bold", f"larger than {LARGEST_FONT_FILE} bytes", dict(stem=300, padding=LARGEST_FONT_FILE)),
        ]
        with tempfile.TemporaryDirectory() as folder:
            scratch = pathlib.Path(folder)
            for damaged, reason, face in cases:
                with self.subTest(face=damaged, reason=reason):
                    write_face(scratch / "regular.ttf", **(face if damaged == "regular" else {}))
                    write_face(scratch / "bold.ttf", **(face if damaged == "bold" else dict(stem=300)))
                    output, said, took = self.make_from(scratch, scratch / "regular.ttf", scratch / "bold.ttf")
                    self.assertIn("no Tahoma Bold made", said)
                    self.assertIn(reason, said)
                    self.assertIn("falls back to Liberation Sans", said)
                    self.assertEqual(output.read_bytes(), b"")
                    self.assertLess(took, SECONDS / 4)

    def test_work_past_the_time_limit_is_given_up(self):
        with tempfile.TemporaryDirectory() as folder:
            scratch = pathlib.Path(folder)
            write_face(scratch / "regular.ttf")
            write_face(scratch / "bold.ttf")
            # No face is made within a thousandth of a second.
            output, said, took = self.make_from(scratch, scratch / "regular.ttf", scratch / "bold.ttf", 0.001)
            self.assertIn("no Tahoma Bold made (took longer than 0.001 s)", said)
            self.assertEqual(output.read_bytes(), b"")
            self.assertFalse(output.with_name("made.ttf.part").exists())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

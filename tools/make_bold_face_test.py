#!/usr/bin/env python3
"""The Tahoma Bold the build made is the package's bold face made bold, and
the build falls back instead of failing on a damaged package file.

Usage: make_bold_face_test.py MADE_FACE WINE_FONT_FOLDER
"""
import os
import pathlib
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

MAKE = pathlib.Path(__file__).with_name("make_bold_face.py")
MADE, WINE = (pathlib.Path(argument) for argument in sys.argv[1:3]) if len(sys.argv) == 3 else (None, None)
STEM_GROWTH = 2 * 0.035 * 2048  # font units: the thickening on either side of a stem


def make(regular, bold, output):
    """Runs the generator as the build does; its exit code and what it said."""
    done = subprocess.run([sys.executable, str(MAKE), str(regular), str(bold), str(output)],
                          capture_output=True, text=True, timeout=120)
    return done.returncode, done.stdout + done.stderr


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


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

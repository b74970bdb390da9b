#!/usr/bin/env python3
"""The layer check refuses what it must and passes what it may."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")
LAYERS = ["platform", "common", "section", "input", "analysis"]


def run(files, *options):
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder)
        for name, text in files.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(CHECK), str(src), *options, *LAYERS],
                              capture_output=True, text=True)
        return done.returncode, done.stdout


class LayerCheck(unittest.TestCase):
    def test_downward_and_own_includes_pass(self):
        code, _ = run({"input/a.cpp": '#include "input/a.h"\n#include "section/model/b.h"\n'
                                      '#include "common/c.h"\n#include <vector>\n',
                       "main.cpp": '#include "analysis/x.h"\n'})
        self.assertEqual(code, 0)

    def test_upward_include_fails_and_names_the_line(self):
        code, out = run({"section/model/b.cpp": '// x\n#include "input/a.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn("section/model/b.cpp:2: includes input/a.h", out)

    def test_folder_outside_the_layers_fails(self):
        code, out = run({"extra/x.cpp": '#include "common/c.h"\n'})
        self.assertEqual(code, 1)
        self.assertIn("'extra' is not among the layers", out)

    def test_records_only_folder_may_not_include_window_headers(self):
        files = {"analysis/beam.cpp": '#include "platform/controls.h"\n'}
        self.assertEqual(run(files)[0], 0)
        code, out = run(files, "--records-only", "analysis")
        self.assertEqual(code, 1)
        self.assertIn("computes on records only", out)


if __name__ == "__main__":
    unittest.main()

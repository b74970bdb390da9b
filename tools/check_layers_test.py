#!/usr/bin/env python3
"""The layer check refuses what it must and passes what it may."""
import pathlib
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")
LAYERS = ["platform", "common", "section", "input", "analysis"]
SECTION_ORDER = ["--sublayers", "section=model,analysis,picture,editor"]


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

    def test_records_only_sub_folder_may_not_include_window_headers(self):
        options = ["--records-only", "section/model,section/analysis"]
        for header in ("platform/controls.h", "platform/windows.h", "platform/events.h", "platform/dialogs.h"):
            with self.subTest(header=header):
                code, out = run({"section/analysis/gamma.cpp": f'#include "{header}"\n'}, *options)
                self.assertEqual(code, 1)
                self.assertIn(f"section/analysis/gamma.cpp:1: includes {header}, but section/analysis/ computes on "
                              "records only", out)
        # The sub-folders above them, and the layer's own files, may show windows.
        code, out = run({"section/editor/e.cpp": '#include "platform/controls.h"\n',
                         "section/picture/p.cpp": '#include "platform/windows.h"\n',
                         "section/s.cpp": '#include "platform/dialogs.h"\n',
                         "section/model/m.cpp": '#include "platform/text.h"\n'}, *options)
        self.assertEqual((code, out), (0, ""))

    def test_sub_folders_include_only_their_own_and_those_before(self):
        cases = [
            # file, its text, the fault expected (None: passes)
            ("section/editor/e.cpp", '#include "section/editor/f.h"\n#include "section/picture/p.h"\n'
                                     '#include "section/model/m.h"\n#include "common/c.h"\n', None),
            ("section/picture/p.cpp", '#include "section/analysis/a.h"\n', None),
            ("section/model/m.cpp", '#include "section/model/n.h"\n', None),
            ("section/s.cpp", '#include "section/editor/e.h"\n', None),
            ("section/model/m.cpp", '// x\n#include "section/editor/e.h"\n',
             "section/model/m.cpp:2: includes section/editor/e.h, but section/editor/ stands above section/model/"),
            ("section/analysis/a.cpp", '#include "section/picture/p.h"\n',
             "section/picture/ stands above section/analysis/"),
            ("section/picture/p.cpp", '#include "section/s.h"\n', "section/ stands above section/picture/"),
            ("section/extra/x.cpp", '#include "section/model/m.h"\n',
             "sub-folder 'extra' is not among the sub-layers of section/"),
        ]
        for name, text, fault in cases:
            with self.subTest(file=name, text=text):
                code, out = run({name: text}, *SECTION_ORDER)
                if fault is None:
                    self.assertEqual((code, out), (0, ""))
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(fault, out)

    def test_sub_folders_are_free_without_their_order(self):
        self.assertEqual(run({"section/model/m.cpp": '#include "section/editor/e.h"\n'})[0], 0)

    def test_sub_layer_order_keeps_the_records_only_check(self):
        code, out = run({"analysis/beam.cpp": '#include "platform/controls.h"\n',
                         "section/model/m.cpp": '#include "section/editor/e.h"\n'},
                        *SECTION_ORDER, "--records-only", "analysis")
        self.assertEqual(code, 1)
        self.assertIn("computes on records only", out)
        self.assertIn("section/editor/ stands above section/model/", out)


if __name__ == "__main__":
    unittest.main()

#!/usr/bin/env python3
"""The layer check refuses what it must and passes what it may.

Usage: check_layers_test.py SRC_DIR OPTIONS... LAYER...
with the arguments the build gives the check, for the cases on copies of the
program's own tree with one fault each.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

CHECK = pathlib.Path(__file__).with_name("check_layers.py")
LAYERS = ["platform", "common", "section", "catalogue", "input", "analysis"]
SECTION_ORDER = ["--sublayers", "section=model,analysis,picture,editor"]
RECORDS_ONLY = ["--records-only", "section/model,section/analysis,catalogue,analysis"]
TREE_ARGUMENTS = sys.argv[1:]


def check(src, arguments):
    done = subprocess.run([sys.executable, str(CHECK), str(src), *arguments], capture_output=True, text=True)
    return done.returncode, done.stdout


def run(files, *options):
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder)
        for name, text in files.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text, encoding="utf-8")
        return check(src, [*options, *LAYERS])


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

    def test_includes_are_read_where_the_compiler_finds_them(self):
        cases = [
            # file, its text, the fault expected (None: passes)
            ("section/model/m.cpp", '#include "../../input/a.h"\n',
             "section/model/m.cpp:1: includes input/a.h, but input/ stands above section/"),
            ("section/model/m.cpp", '#include "../editor/e.h"\n',
             "includes section/editor/e.h, but section/editor/ stands above section/model/"),
            ("section/model/m.cpp", '#include <input/a.h>\n', "includes input/a.h, but input/ stands above"),
            ("section/model/m.cpp", '#include "./../model/../../common/c.h"\n', None),
            ("input/a.cpp", '#include "../../outside.h"\n', "includes ../outside.h, but it lies outside"),
            # A name beside the including file is that file, not one of src/.
            ("input/a.cpp", '#include "analysis/x.h"\n', None),
        ]
        for name, text, fault in cases:
            with self.subTest(file=name, text=text):
                code, out = run({name: text, "input/analysis/x.h": ""}, *SECTION_ORDER)
                if fault is None:
                    self.assertEqual((code, out), (0, ""))
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(fault, out)

    def test_records_only_folder_includes_only_the_platform_headers_of_records(self):
        refused = ("platform/controls.h", "platform/file_chooser.h", "platform/files.h", "platform/log_files.h",
                   "platform/printer_setup.h", "platform/printing.h", "platform/fonts.h", "platform/new_service.h")
        for header in refused:
            with self.subTest(header=header):
                files = {"analysis/beam.cpp": f'#include "{header}"\n'}
                self.assertEqual(run(files)[0], 0)
                code, out = run(files, "--records-only", "analysis")
                self.assertEqual(code, 1)
                self.assertIn(f"analysis/beam.cpp:1: includes {header}, but analysis/ computes on records only "
                              f"and {header} is no platform header of records (platform/images.h, "
                              "platform/text.h)", out)
        code, out = run({"analysis/beam.cpp": '#include "platform/text.h"\n#include "platform/images.h"\n'},
                        "--records-only", "analysis")
        self.assertEqual((code, out), (0, ""))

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

    def test_window_headers_reached_through_other_headers(self):
        header = {"common/numbers.h": '#include "common/inner.h"\n', "common/inner.h": '#include "platform/events.h"\n'}
        chain = "common/numbers.h -> common/inner.h -> platform/events.h"
        code, out = run({**header, "analysis/beam.cpp": '// x\n#include "common/numbers.h"\n'}, *RECORDS_ONLY)
        self.assertEqual(code, 1)
        self.assertIn("analysis/beam.cpp:2: includes common/numbers.h, but analysis/ computes on records only and "
                      f"platform/events.h is no platform header of records (platform/images.h, platform/text.h) "
                      f"(reached through {chain})", out)
        # Code that may show windows may reach them so.
        self.assertEqual(run({**header, "input/a.cpp": '#include "common/numbers.h"\n'}, *RECORDS_ONLY), (0, ""))
        # A records-only header that reaches one answers for it once, not again in each file including it.
        code, out = run({**header, "analysis/beam.h": '#include "common/numbers.h"\n',
                         "analysis/beam.cpp": '#include "analysis/beam.h"\n',
                         "analysis/load.cpp": '#include "analysis/beam.h"\n'}, *RECORDS_ONLY)
        self.assertEqual(code, 1)
        self.assertEqual(out.count("computes on records only"), 1)
        self.assertIn("analysis/beam.h:1: includes common/numbers.h", out)

    def test_records_only_code_includes_only_the_records_only_sub_folders(self):
        cases = [
            ("catalogue/k.cpp", "section/model/m.h", None),
            ("catalogue/k.cpp", "section/analysis/a.h", None),
            ("analysis/beam.cpp", "section/analysis/a.h", None),
            ("catalogue/k.cpp", "section/editor/e.h", "section/editor/ is not a records-only folder"),
            ("analysis/beam.cpp", "section/picture/p.h", "section/picture/ is not a records-only folder"),
            ("catalogue/k.cpp", "section/s.h", "section/ is not a records-only folder"),
            # Code that may show windows includes any of them.
            ("input/a.cpp", "section/editor/e.h", None),
        ]
        for name, header, fault in cases:
            with self.subTest(file=name, header=header):
                code, out = run({name: f'#include "{header}"\n'}, *SECTION_ORDER, *RECORDS_ONLY)
                if fault is None:
                    self.assertEqual((code, out), (0, ""))
                else:
                    self.assertEqual(code, 1)
                    self.assertIn(f"{name}:1: includes {header}, but {name.split('/')[0]}/ computes on records only "
                                  f"and {fault}", out)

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


class ProgramTree(unittest.TestCase):
    """A copy of the program's tree with one fault is refused."""

    def setUp(self):
        self.assertTrue(TREE_ARGUMENTS, "give the arguments the build gives the check")
        self.src = pathlib.Path(TREE_ARGUMENTS[0])
        self.options = TREE_ARGUMENTS[1:]

    def test_a_copy_with_one_fault_is_refused(self):
        # Each fault: the folder of the file given the include, the include,
        # and what the check says of it.
        faults = {
            "a window header named relative to the file":
                ("section/analysis", '#include "../../platform/controls.h"',
                 "includes platform/controls.h, but section/analysis/ computes on records only and "
                 "platform/controls.h is no platform header of records (platform/images.h, platform/text.h)"),
            "an editor header in the catalogue":
                ("catalogue", '#include "section/editor/editor_model_reads.h"',
                 "includes section/editor/editor_model_reads.h, but catalogue/ computes on records only and "
                 "section/editor/ is not a records-only folder"),
            "a window header through a common header":
                ("analysis", '#include "common/scratch_numbers.h"',
                 "includes common/scratch_numbers.h, but analysis/ computes on records only and platform/controls.h "
                 "is no platform header of records (platform/images.h, platform/text.h) "
                 "(reached through common/scratch_numbers.h -> platform/controls.h)"),
            "a file header in the beam model":
                ("analysis", '#include "platform/files.h"',
                 "includes platform/files.h, but analysis/ computes on records only and platform/files.h "
                 "is no platform header of records (platform/images.h, platform/text.h)"),
            "a printing header reached through a common header":
                ("serviceability", '#include "common/scratch_printing.h"',
                 "includes common/scratch_printing.h, but serviceability/ computes on records only and "
                 "platform/printing.h is no platform header of records (platform/images.h, platform/text.h) "
                 "(reached through common/scratch_printing.h -> platform/printing.h)"),
        }
        for fault, (folder, include, said) in faults.items():
            with self.subTest(fault=fault), tempfile.TemporaryDirectory() as scratch:
                src = pathlib.Path(scratch) / "src"
                shutil.copytree(self.src, src)
                (src / "common/scratch_numbers.h").write_text('#include "platform/controls.h"\n', encoding="utf-8")
                (src / "common/scratch_printing.h").write_text(
                    '#include "platform/text.h"\n#include "platform/printing.h"\n', encoding="utf-8")
                name = sorted((src / folder).glob("*.cpp"))[0]
                lines = name.read_text(encoding="utf-8").splitlines()
                name.write_text("\n".join([*lines, include, ""]), encoding="utf-8")
                code, out = check(src, self.options)
                self.assertEqual(code, 1)
                self.assertIn(f"{name.relative_to(src).as_posix()}:{len(lines) + 1}: {said}\n", out)

if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])

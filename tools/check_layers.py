#!/usr/bin/env python3
"""Checks the #include lines of src/ against the program's layers.

Usage: check_layers.py SRC_DIR [--records-only FOLDER,...] LAYER...

LAYERS are the folders of SRC_DIR, lowest first: a file in one folder may
include headers of its own folder and of the folders before it, never of one
after it. Files directly in SRC_DIR (main.cpp) stand above every layer. The
--records-only folders compute on records: they include no header of the
platform's windows, controls, events or dialogs. Prints every offending line
and exits 1 when there is one.
"""
import pathlib
import re
import sys

WINDOW_HEADERS = {"platform/controls.h", "platform/windows.h", "platform/events.h", "platform/dialogs.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def main(argv):
    src = pathlib.Path(argv[1])
    args = argv[2:]
    records_only = set()
    if args[:1] == ["--records-only"]:
        records_only = set(args[1].split(","))
        args = args[2:]
    rank = {layer: position for position, layer in enumerate(args)}
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        relative = path.relative_to(src)
        if len(relative.parts) == 1:
            continue
        folder = relative.parts[0]
        if folder not in rank:
            faults.append(f"{relative}: folder '{folder}' is not among the layers")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            header = match.group(1)
            target = header.split("/")[0]
            where = f"{relative}:{number}: includes {header}"
            if target in rank and rank[target] > rank[folder]:
                faults.append(f"{where}, but {target}/ stands above {folder}/")
            if folder in records_only and header in WINDOW_HEADERS:
                faults.append(f"{where}, but {folder}/ computes on records only")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layer order " + " <- ".join(args))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

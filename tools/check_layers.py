#!/usr/bin/env python3
"""Checks the #include lines of src/ against the program's layers.

Usage: check_layers.py SRC_DIR [--records-only FOLDER[/SUB],...]
                       [--sublayers LAYER=SUB,...]... LAYER...

LAYERS are the folders of SRC_DIR, lowest first: a file in one folder may
include headers of its own folder and of the folders before it, never of one
after it. Files directly in SRC_DIR (main.cpp) stand above every layer. The
--records-only folders (a layer, or a sub-folder of one as LAYER/SUB)
compute on records: they include no header of the platform's windows,
controls, events or dialogs. --sublayers orders the
sub-folders of a layer the same way, lowest first: a file in one may include
headers of its own sub-folder and of those before it; files directly in the
layer's folder stand above its sub-folders, and every sub-folder of it must
be named. Prints every offending line and exits 1 when there is one.
"""
import pathlib
import re
import sys

WINDOW_HEADERS = {"platform/controls.h", "platform/windows.h", "platform/events.h", "platform/dialogs.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def sub_of(parts, subs):
    """The sub-folder a path of a layer with sub-layers lies in; None for a
    file directly in the layer's folder or a layer without sub-layers."""
    return parts[1] if subs and len(parts) > 2 else None


def sub_position(sub, subs):
    """Files directly in the layer's folder stand above every sub-layer."""
    return len(subs) if sub is None else subs.get(sub, len(subs))


def records_only_folder(parts, records_only):
    """The records-only folder (a layer or LAYER/SUB) a path lies in; None
    when it lies in none."""
    for folder in records_only:
        names = tuple(folder.split("/"))
        if parts[:len(names)] == names and len(parts) > len(names):
            return folder
    return None


def main(argv):
    src = pathlib.Path(argv[1])
    args = argv[2:]
    records_only = set()
    sub_rank = {}
    while args[:1] in (["--records-only"], ["--sublayers"]):
        option, value, args = args[0], args[1], args[2:]
        if option == "--records-only":
            records_only = set(value.split(","))
        else:
            layer, subs = value.split("=")
            sub_rank[layer] = {sub: position for position, sub in enumerate(subs.split(","))}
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
        subs = sub_rank.get(folder)
        sub = sub_of(relative.parts, subs)
        if sub is not None and sub not in subs:
            faults.append(f"{relative}: sub-folder '{sub}' is not among the sub-layers of {folder}/")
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
            if target == folder and subs:
                target_sub = sub_of(header.split("/"), subs)
                if sub_position(target_sub, subs) > sub_position(sub, subs):
                    above = f"{folder}/{target_sub}/" if target_sub else f"{folder}/"
                    faults.append(f"{where}, but {above} stands above {folder}/{sub}/")
            records_folder = records_only_folder(relative.parts, records_only)
            if records_folder and header in WINDOW_HEADERS:
                faults.append(f"{where}, but {records_folder}/ computes on records only")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) against the layer order " + " <- ".join(args))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

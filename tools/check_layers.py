#!/usr/bin/env python3
"""Checks the #include lines of src/ against the program's layers.

Usage: check_layers.py SRC_DIR [--records-only FOLDER[/SUB],...]
                       [--sublayers LAYER=SUB,...]... LAYER...

LAYERS are the folders of SRC_DIR, lowest first: a file in one folder may
include headers of its own folder and of the folders before it, never of one
after it. Files directly in SRC_DIR (main.cpp) stand above every layer.
--sublayers orders the sub-folders of a layer the same way, lowest first: a
file in one may include headers of its own sub-folder and of those before
it; files directly in the layer's folder stand above its sub-folders, and
every sub-folder of it must be named.

The --records-only folders (a layer, or a sub-folder of one as LAYER/SUB)
compute on records: of platform/ they include only the headers a record is
made of (RECORD_HEADERS), neither directly nor through the headers they
include, and of a layer with ordered sub-folders they include only the
records-only ones.

An include is read as the compiler reads it: "x.h" beside the including
file first, then from SRC_DIR; <x.h> from SRC_DIR only. Prints every
offending include with the rule it breaks and exits 1 when there is one.
"""
import collections
import pathlib
import posixpath
import re
import sys

# The platform headers a record needs: its texts and numbers, and the handle
# of a picture with the data embedded in the program. Every other header of
# the platform serves windows, controls, files, dialogs or printing, and a
# header that includes one counts as it does.
PLATFORM = "platform/"
RECORD_HEADERS = {"platform/text.h", "platform/images.h"}
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
OUTSIDE = "../"


class Layers:
    """The layer order, the sub-layer orders and the records-only folders."""

    def __init__(self, layers, sub_rank, records_only):
        self.rank = {layer: position for position, layer in enumerate(layers)}
        self.sub_rank = sub_rank
        self.records_only = records_only

    def sub_of(self, parts):
        """The sub-folder a path of a layer with sub-layers lies in; None for a
        file directly in the layer's folder or a layer without sub-layers."""
        return parts[1] if self.sub_rank.get(parts[0]) and len(parts) > 2 else None

    def sub_position(self, layer, sub):
        """Files directly in the layer's folder stand above every sub-layer."""
        subs = self.sub_rank[layer]
        return len(subs) if sub is None else subs.get(sub, len(subs))

    def records_folder(self, parts):
        """The records-only folder (a layer or LAYER/SUB) a path lies in; None
        when it lies in none."""
        for folder in self.records_only:
            names = tuple(folder.split("/"))
            if tuple(parts[:len(names)]) == names and len(parts) > len(names):
                return folder
        return None

    def windowed_floor(self, parts):
        """The folder of a layer with records-only sub-folders that is not one
        of them (a sub-folder, or the layer's own files), which records-only
        code may not include; None for any other path."""
        layer = parts[0]
        subs = self.sub_rank.get(layer, {})
        if not any(f"{layer}/{sub}" in self.records_only for sub in subs) or self.records_folder(parts):
            return None
        sub = self.sub_of(parts)
        return f"{layer}/{sub}/" if sub else f"{layer}/"


def parse(argv):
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
    return src, Layers(args, sub_rank, records_only), args


def resolve(including, written, quoted, files):
    """The path below SRC_DIR an include names, as the compiler finds it;
    a path starting with ../ for one outside SRC_DIR."""
    beside = posixpath.normpath(posixpath.join(posixpath.dirname(including), written))
    if quoted and (written.startswith(".") or beside in files):
        return beside
    return posixpath.normpath(written)


def read_includes(src, files):
    """Each file's includes as (line number, path below SRC_DIR)."""
    includes = {}
    for name in files:
        found = []
        for number, line in enumerate((src / name).read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                quoted = match.group(1) is not None
                found.append((number, resolve(name, match.group(1) or match.group(2), quoted, files)))
        includes[name] = found
    return includes


def forbidden_to_records(header, layers):
    """Why records-only code may not include a header; None when it may."""
    if header.startswith(PLATFORM) and header not in RECORD_HEADERS:
        return f"{header} is no platform header of records ({', '.join(sorted(RECORD_HEADERS))})"
    floor = layers.windowed_floor(header.split("/"))
    if floor:
        return f"{floor} is not a records-only folder"
    return None


def reach(start, includes, layers):
    """The shortest chain of includes from a header to one records-only code
    may not include, with the reason; None when there is none. A header in
    a records-only folder answers for its own includes and is not entered."""
    before = {start: None}
    queue = collections.deque([start])
    while queue:
        header = queue.popleft()
        reason = forbidden_to_records(header, layers)
        if reason:
            chain = [header]
            while before[chain[-1]]:
                chain.append(before[chain[-1]])
            return " -> ".join(reversed(chain)), reason
        if header != start and layers.records_folder(header.split("/")):
            continue
        for _, target in includes.get(header, ()):
            if target not in before:
                before[target] = header
                queue.append(target)
    return None


def check_include(name, target, includes, layers):
    """The rules one include of a file breaks."""
    parts = name.split("/")
    folder = parts[0]
    if target.startswith(OUTSIDE):
        return ["it lies outside the source folder"]
    faults = []
    target_parts = target.split("/")
    target_folder = target_parts[0]
    if target_folder in layers.rank and len(target_parts) > 1:
        if layers.rank[target_folder] > layers.rank[folder]:
            faults.append(f"{target_folder}/ stands above {folder}/")
        if target_folder == folder and folder in layers.sub_rank:
            sub, target_sub = layers.sub_of(parts), layers.sub_of(target_parts)
            if layers.sub_position(folder, target_sub) > layers.sub_position(folder, sub):
                above = f"{folder}/{target_sub}/" if target_sub else f"{folder}/"
                faults.append(f"{above} stands above {folder}/{sub}/")
    records_folder = layers.records_folder(parts)
    if records_folder and not layers.records_folder(target_parts):
        reached = reach(target, includes, layers)
        if reached:
            chain, reason = reached
            through = "" if chain == target else f" (reached through {chain})"
            faults.append(f"{records_folder}/ computes on records only and {reason}{through}")
    return faults


def check(src, layers):
    """Every fault of the tree, one line each."""
    files = sorted(path.relative_to(src).as_posix() for path in src.rglob("*") if path.suffix in (".cpp", ".h"))
    includes = read_includes(src, set(files))
    faults = []
    for name in files:
        parts = name.split("/")
        if len(parts) == 1:
            continue
        folder = parts[0]
        if folder not in layers.rank:
            faults.append(f"{name}: folder '{folder}' is not among the layers")
            continue
        sub = layers.sub_of(parts)
        if sub is not None and sub not in layers.sub_rank[folder]:
            faults.append(f"{name}: sub-folder '{sub}' is not among the sub-layers of {folder}/")
            continue
        for number, target in includes[name]:
            for fault in check_include(name, target, includes, layers):
                faults.append(f"{name}:{number}: includes {target}, but {fault}")
    return faults


def main(argv):
    src, layers, order = parse(argv)
    faults = check(src, layers)
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) in {src} against the layer order " + " <- ".join(order))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))

#!/usr/bin/env python3
"""Generates the element catalogue's readable dump under data/catalogue/
from the build-up rules, the departing rows and our choices, and checks it.

    tools/catalogue/generate_catalogue.py          check, then write the dump
    tools/catalogue/generate_catalogue.py --check  check the dump on disk
                                                   and that it is reproduced

This generator is the catalogue's source and the dump its checked output,
which the build compiles into the record block; it only runs when a
developer changes the catalogue.
"""

import argparse
import os
import sys

from catalogue_checks import run_checks
from catalogue_keys import compose_code, sort_order
from dump_format import RowView, format_line
from r0_table import R0Table
from residual_r30 import r30_table
from residual_r60_r90 import residual_table

FILES = {"R-0": "r0.tsv", "R-30": "r30.tsv", "R-60": "r60.tsv", "R-90": "r90.tsv"}
DATA_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "catalogue")


def build_lines():
    r0 = R0Table()
    tables = {"R-0": r0.stored, "R-30": r30_table(r0),
              "R-60": residual_table(r0, "R-60"), "R-90": residual_table(r0, "R-90")}
    lines = {}
    for fire_class, table in tables.items():
        lines[fire_class] = [format_line(fire_class, compose_code(key, fire_class), key, table[key])
                             for key in sorted(table, key=sort_order)]
    return lines


def read_dump(directory):
    lines = {}
    for fire_class, name in FILES.items():
        with open(os.path.join(directory, name), encoding="ascii") as f:
            lines[fire_class] = f.read().splitlines()
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="check the dump on disk, write nothing")
    parser.add_argument("--dir", default=DATA_DIR, help="the catalogue data folder")
    args = parser.parse_args()
    generated = build_lines()
    lines = read_dump(args.dir) if args.check else generated
    failures = run_checks({fc: [RowView(line) for line in rows] for fc, rows in lines.items()})
    if args.check and lines != generated:
        failures.append("the dump on disk is not what the generator produces")
    for failure in failures:
        print(failure, file=sys.stderr)
    if failures:
        print(f"{len(failures)} check(s) failed", file=sys.stderr)
        return 1
    if not args.check:
        for fire_class, name in FILES.items():
            with open(os.path.join(args.dir, name), "w", encoding="ascii", newline="\n") as f:
                f.write("\n".join(lines[fire_class]) + "\n")
    print("catalogue: " + ", ".join(f"{fc} {len(rows)} rows" for fc, rows in lines.items()))
    return 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""The charge q and Boltzmann's k are written in one header only.

Fails on a number in C++ code, comments included, that is within 1 % of q or k anywhere but
core/quantities/physical_constants.h. The tests may spell the exact SI values, as references
computed apart from the program; product code takes them from the header too.

Usage: constants_home.py SOURCE_ROOT
"""
import os
import pathlib
import re
import sys

HOME = "core/quantities/physical_constants.h"
TESTS = ("tests/", "fuzz/")
CONSTANTS = {"q": 1.602e-19, "k": 1.381e-23}
EXACT_SI = {1.602176634e-19, 1.380649e-23}
NUMBER = re.compile(r"(?<![\w.])\d+(?:\.\d*)?[eE][-+]?\d+")


def near(value):
    return next((name for name, c in CONSTANTS.items() if abs(value - c) <= 0.01 * c), None)


def faults(root):
    found = []
    for folder, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith((".", "build")))
        for file in sorted(files):
            found += file_faults(root, pathlib.Path(folder) / file)
    return found


def file_faults(root, path):
    found = []
    name = path.relative_to(root).as_posix()
    if path.suffix in (".cpp", ".h") and name != HOME:
        source = path.read_text(encoding="utf-8", errors="replace")
        for m in NUMBER.finditer(source):
            constant = near(float(m.group(0)))
            if constant is None or (name.startswith(TESTS) and float(m.group(0)) in EXACT_SI):
                continue
            line = source.count("\n", 0, m.start()) + 1
            found.append(f"{name}:{line}: {m.group(0)} is {constant}: take it from {HOME}")
    return found


def main():
    found = faults(pathlib.Path(sys.argv[1]))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Runs the same cells and module layouts through the native tools and their WebAssembly
builds: the grid's outcome (boxes, counts, every point, every fault and reason) must be the
same text, the exact figures equal within 1e-12 relative, the module solutions the same text.

usage: same_outcome.py NATIVE_CLI_DIR WASM_CLI_DIR NODE_RUNNER SOURCE_DIR [CELLS]
"""
import concurrent.futures
import glob
import json
import math
import os
import random
import re
import subprocess
import sys
import tempfile

NATIVE, WASM, NODE, SOURCE = sys.argv[1:5]
CELLS = int(sys.argv[5]) if len(sys.argv) > 5 else 2000
WORKERS = max(1, len(os.sched_getaffinity(0)))


def cell(rng):
    """Seven texts over wide ranges, with zeros and negative values now and then."""
    def log_uniform(low, high):
        return 10 ** rng.uniform(math.log10(low), math.log10(high))

    def some(value, zero=0.03, negative=0.03):
        r = rng.random()
        if r < zero:
            return 0.0
        return -value if r < zero + negative else value

    values = [
        some(log_uniform(1e-3, 50)),          # S
        some(log_uniform(1e-5, 1)),           # Jph
        some(log_uniform(1e-3, 1e3), 0.1),    # Rs
        some(log_uniform(1e-1, 1e9)),         # Rsh
        some(log_uniform(1e-22, 1e-2)),       # Jo
        some(rng.uniform(0.3, 4)),            # n
        some(log_uniform(1, 2000)),           # T
    ]
    return ["%.6g" % v for v in values]


def run(command):
    done = subprocess.run(command, capture_output=True, text=True)
    return done.returncode, done.stdout, done.stderr


EXACT = re.compile(r',"exact":(null|\{[^{}]*\}|\{"outside":"[^"]*"\})')


def grid_side(text):
    return EXACT.sub("", text)


def exact_side(text):
    match = EXACT.search(text)
    return json.loads(match.group(1)) if match else None


def relative(a, b):
    if a == b:
        return 0.0
    return abs(a - b) / max(abs(a), abs(b))


def compare_cell(texts):
    args = ["--json", "--exact", "--points", "--", *texts]
    native = run([os.path.join(NATIVE, "helvarin-scan"), *args])
    wasm = run([NODE, os.path.join(WASM, "helvarin-scan.js"), *args])
    problems = []
    if native[0] != wasm[0]:
        problems.append("exit status %d native, %d WebAssembly" % (native[0], wasm[0]))
    if grid_side(native[1]) != grid_side(wasm[1]):
        problems.append("grid outcome differs:\n  native %s\n  wasm   %s"
                        % (grid_side(native[1])[:400], grid_side(wasm[1])[:400]))
    worst = 0.0
    a, b = exact_side(native[1]), exact_side(wasm[1])
    if isinstance(a, dict) and isinstance(b, dict) and "outside" not in a:
        if a.keys() != b.keys():
            problems.append("exact figures differ in kind: %s / %s" % (a, b))
        for key in a.keys() & b.keys():
            if isinstance(a[key], float) and isinstance(b[key], float):
                worst = max(worst, relative(a[key], b[key]))
            elif a[key] != b[key]:
                problems.append("exact %s: %s / %s" % (key, a[key], b[key]))
    elif a != b:
        problems.append("exact figures differ: %s / %s" % (a, b))
    if worst > 1e-12:
        problems.append("exact figures differ by %.3g relative" % worst)
    outcome = json.loads(native[1]) if native[1] else {}
    return texts, problems, worst, outcome


def module_layouts():
    layouts = []
    with open(os.path.join(SOURCE, "docs", "command-line.md"), encoding="utf-8") as f:
        for block in re.findall(r"```json\n(.*?)```", f.read(), re.S):
            if '"cells"' in block:
                layouts.append(block)
    for path in sorted(glob.glob(os.path.join(SOURCE, "tests", "data", "language", "*.json"))):
        with open(path, encoding="utf-8") as f:
            layouts.append(f.read())
    return layouts


def compare_module(layout, options):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        f.write(layout)
    try:
        native = run([os.path.join(NATIVE, "helvarin-module"), *options, f.name])
        wasm = run([NODE, os.path.join(WASM, "helvarin-module.js"), *options, f.name])
    finally:
        os.unlink(f.name)
    if native != wasm:
        return ["helvarin-module %s differs on\n%s\n  native %r\n  wasm   %r"
                % (" ".join(options), layout[:200], native[:2], wasm[:2])]
    return []


def main():
    rng = random.Random(20270103)
    cells = [cell(rng) for _ in range(CELLS)]
    failures = []
    worst = 0.0
    with_points = overflowing = faulting = 0
    with concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        for texts, problems, difference, outcome in pool.map(compare_cell, cells):
            worst = max(worst, difference)
            with_points += outcome.get("accepted", 0) > 0
            overflowing += bool(outcome.get("expOverflow"))
            faulting += outcome.get("error") is not None
            failures += ["%s: %s" % (" ".join(texts), p) for p in problems]
        layouts = module_layouts()
        runs = [(layout, options) for layout in layouts
                for options in (["--json"], ["--json", "--points", "40"], [])]
        for problems in pool.map(lambda r: compare_module(*r), runs):
            failures += problems
    print("%d cells: %d with accepted points, %d overflowing the exponential, %d ending in a "
          "fault; exact figures at most %.3g apart (relative); %d module layouts"
          % (CELLS, with_points, overflowing, faulting, worst, len(layouts)))
    for failure in failures[:20]:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

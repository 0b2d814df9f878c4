#!/usr/bin/env python3
"""Fits every curve of the ivcurves sets, the real measured curves and the measurements of
other light and temperature with the native helvarin-fit and its WebAssembly build: the same
exit status, the same texts (warnings, formats, refusals) and keys, and every number within
1e-9 relative.

The two builds' arithmetic differs in the last bits (in WebAssembly long double is binary128,
expl the double exp, and Eigen does not vectorise), so that the solver's path differs; the fit
ends where the gradient vanishes, which those last bits move by far less than 1e-9.

usage: same_fit.py NATIVE_CLI_DIR WASM_CLI_DIR NODE_RUNNER SOURCE_DIR
"""
import concurrent.futures
import csv
import glob
import json
import os
import subprocess
import sys
import tempfile

NATIVE, WASM, NODE, SOURCE = sys.argv[1:5]
WORKERS = max(1, len(os.sched_getaffinity(0)))
TOLERANCE = 1e-9
DATA = os.path.join(SOURCE, "tests", "data")
MADE_SILICON = ["--band-gap", "1.121", "--band-gap-slope", "-0.0002677",
                "--jsc-coefficient", "0.0005"]


def single_curves(folder):
    """Each curve of the ivcurves sets as a file of its own: each is a cell of its own."""
    cases = []
    for path in sorted(glob.glob(os.path.join(DATA, "ivcurves", "*.json"))):
        with open(path, encoding="utf-8") as f:
            whole = json.load(f)
        for curve in whole["IV Curves"]:
            name = "%s %s" % (os.path.basename(path)[:-5], curve["Index"])
            single = os.path.join(folder, name.replace(" ", "_") + ".json")
            with open(single, "w", encoding="utf-8") as f:
                json.dump(dict(whole, **{"IV Curves": [curve]}), f)
            cases.append((name, [single]))
    return cases


def fits(folder):
    """Each case: a name and helvarin-fit's arguments."""
    cases = single_curves(folder)
    real = os.path.join(DATA, "real_curves")
    with open(os.path.join(real, "plain_fit.csv"), encoding="utf-8") as f:
        cells = {row["file"]: row["cells"] for row in csv.DictReader(f)}
    for path in sorted(glob.glob(os.path.join(real, "*.csv"))):
        name = os.path.basename(path)
        options = ["--cells", cells.get(name, "72"), "--temperature", "298.15"]
        cases.append((name, options + [path]))
    measured = os.path.join(DATA, "measurements")
    cases += [
        ("three conditions", MADE_SILICON + [os.path.join(measured, "three_conditions.json")]),
        ("files per condition", MADE_SILICON + [
            os.path.join(measured, name) for name in
            ("cell_1000W_25C.csv", "cell_500W_50C.csv", "cell_200W_0C.csv")]),
        ("tracer header", [os.path.join(measured, "tracer_header.csv")]),
        ("two sweeps", [os.path.join(measured, "two_sweeps.csv")]),
        ("text file", ["--language", "en", os.path.join(measured, "silicon_cell.txt")]),
    ]
    return cases


def relative(a, b):
    return 0.0 if a == b else abs(a - b) / max(abs(a), abs(b))


def differences(native, wasm, where=""):
    """Where the two objects differ, and the largest relative difference of a number.
    Standard errors and RMS come from residuals, which for an exact curve are rounding noise:
    they agree within 1e-6 relative, or within 1e-9 of the value (an RMS within 1e-12 A). The
    count of iterations is the solver's path, not its outcome."""
    if isinstance(native, dict) and isinstance(wasm, dict) and list(native) == list(wasm):
        problems, worst = [], 0.0
        for key in native:
            place, a, b = "%s.%s" % (where, key), native[key], wasm[key]
            if key == "iterations":
                continue
            if key in ("error", "rms") and isinstance(a, float) and isinstance(b, float):
                near = abs(native.get("value", 1e-3)) * 1e-9
                if relative(a, b) > 1e-6 and abs(a - b) > near:
                    problems.append("%s: %r native, %r WebAssembly" % (place, a, b))
                continue
            found, apart = differences(a, b, place)
            problems += found
            worst = max(worst, apart)
        return problems, worst
    if isinstance(native, list) and isinstance(wasm, list) and len(native) == len(wasm):
        problems, worst = [], 0.0
        for i, (a, b) in enumerate(zip(native, wasm)):
            found, apart = differences(a, b, "%s[%d]" % (where, i))
            problems += found
            worst = max(worst, apart)
        return problems, worst
    if isinstance(native, float) and isinstance(wasm, float):
        apart = relative(native, wasm)
        return ([] if apart <= TOLERANCE else
                ["%s: %r native, %r WebAssembly" % (where, native, wasm)]), apart
    if native != wasm or type(native) is not type(wasm):
        return ["%s: %r native, %r WebAssembly" % (where, native, wasm)], 0.0
    return [], 0.0


def compare(case):
    name, arguments = case
    native = subprocess.run([os.path.join(NATIVE, "helvarin-fit"), "--json", *arguments],
                            capture_output=True, text=True)
    wasm = subprocess.run([NODE, os.path.join(WASM, "helvarin-fit.js"), "--json", *arguments],
                          capture_output=True, text=True)
    if native.returncode != wasm.returncode:
        return name, ["exit status %d native, %d WebAssembly" % (native.returncode,
                                                                 wasm.returncode)], 0.0, None
    if native.stderr != wasm.stderr:
        return name, ["stderr %r native, %r WebAssembly" % (native.stderr, wasm.stderr)], 0.0, None
    a, b = json.loads(native.stdout), json.loads(wasm.stdout)
    problems, worst = differences(a, b)
    return name, problems, worst, a


def main():
    failures = []
    worst = 0.0
    with tempfile.TemporaryDirectory() as folder, \
            concurrent.futures.ThreadPoolExecutor(WORKERS) as pool:
        for name, problems, apart, fitted in pool.map(compare, fits(folder)):
            worst = max(worst, apart)
            outcome = ("refused" if fitted is None or fitted.get("error") else
                       "%d warnings, largest difference %.2g" % (len(fitted["warnings"]), apart))
            print("%-28s %s" % (name, "DIFFERS" if problems else outcome))
            failures += ["%s %s" % (name, problem) for problem in problems]
    print("every number at most %.3g apart (relative)" % worst)
    for failure in failures[:30]:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

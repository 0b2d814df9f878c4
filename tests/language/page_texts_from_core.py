#!/usr/bin/env python3
"""The page writes no text of its own: every text it shows comes from the core in the page's
language, as the windows' do, so none is written a second time beside the desktop's.

Fails on a Japanese character anywhere in the page's sources (web/, but its browser tests, which
compare with what the core says), and on a core text asked for by a literal context there,
which would name a window's source text a second time.

Usage: page_texts_from_core.py SOURCE_ROOT
"""
import pathlib
import re
import sys

JAPANESE = re.compile(r"[\u3000-\u30ff\u3300-\u9fff\uff01-\uff0c\uff0e-\uffef]")
LITERAL_CONTEXT = re.compile(r"\btranslate\s*\(\s*\"")


def faults(root):
    found = []
    web = root / "web"
    for path in sorted(web.rglob("*")):
        if path.suffix not in (".cpp", ".h", ".js", ".mjs", ".html", ".css"):
            continue
        if "test" in path.relative_to(web).parts or "node_modules" in path.parts:
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            where = f"{path.relative_to(root)}:{number}"
            if JAPANESE.search(line):
                found.append(f"{where}: a Japanese text of the page's own")
            if LITERAL_CONTEXT.search(line):
                found.append(f"{where}: a text asked for by its context and source")
    return found


def main():
    found = faults(pathlib.Path(sys.argv[1]))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""No text is marked in both the analysis window's and the module window's sources: what the two
windows say alike is written once, in the kit, so that they cannot drift apart.

Usage: window_texts_once.py LUPDATE SOURCE_ROOT
"""
import pathlib
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

WINDOWS = ["analysis", "module_window"]


def marked_texts(lupdate, root, folder, scratch):
    """(source, comment) of every text lupdate finds in one folder."""
    catalogue = pathlib.Path(scratch) / f"{folder}.ts"
    subprocess.run([lupdate, folder, "-extensions", "cpp,h", "-source-language", "ja",
                    "-ts", str(catalogue), "-locations", "none", "-silent"],
                   cwd=root, check=True, capture_output=True)
    texts = set()
    for message in ET.parse(catalogue).getroot().iter("message"):
        comment = message.find("comment")
        texts.add((message.find("source").text, comment.text if comment is not None else None))
    return texts


def main():
    lupdate, root = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        first, second = (marked_texts(lupdate, root, folder, scratch) for folder in WINDOWS)
    both = sorted(first & second, key=str)
    for source, comment in both:
        print(f"both {WINDOWS[0]}/ and {WINDOWS[1]}/ mark {source!r}"
              + (f" ({comment})" if comment else "") + ": say it once, in kit/window_texts.cpp")
    return 1 if both else 0


if __name__ == "__main__":
    sys.exit(main())

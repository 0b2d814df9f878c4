#!/usr/bin/env python3
"""Every Japanese text of the product reaches the user through a translation call.

Fails on a string literal with Japanese characters in product code that is not the text of
tr(), QCoreApplication::translate(), QT_TR_NOOP(), QT_TRANSLATE_NOOP() or the core's
text::translate() and text::translate_noop(), the calls lupdate finds; that each of these has its
translation is translations_complete's check.

Usage: japanese_literals.py SOURCE_ROOT
"""
import pathlib
import re
import sys

PRODUCT = ["app", "analysis", "module_window", "kit", "canvas", "language", "core", "cli",
           "tools"]
# Kana, ideographs, Japanese punctuation and full-width forms; not the full-width minus "－" that
# stands for a figure the grid cannot determine, in every language.
JAPANESE = re.compile(r"[\u3000-\u30ff\u3300-\u9fff\uff01-\uff0c\uff0e-\uffef]")
# A literal's call: what stands before the first of its adjacent literals.
QT_CALL = re.compile(r"(\btr|QT_TR_NOOP|QT_TRANSLATE_NOOP\s*\(\s*\"[^\"]*\"\s*,|"
                     r"translate(_noop)?\s*\(\s*\"[^\"]*\"\s*,)\s*\(?\s*$")
# Literals that are not texts to translate, with why.
NOT_TEXTS = {
    # the language menu names each language in its own script, and tells the chosen one's reader
    "language/language_menu.cpp": None,
    # each language's own name, the same in every language
    "core/text/language.cpp": None,
    # the words a measured file's header and column names may be written in, read and never shown
    "core/measurement/column_heading.cpp": None,
    "core/measurement/measurement_header.cpp": None,
}
LITERAL = re.compile(r'(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'|//[^\n]*|/\*.*?\*/',
                     re.S)


def literals(source):
    """(start, end, text) of each string literal, adjacent literals joined; comments skipped."""
    groups = []
    for m in LITERAL.finditer(source):
        token = m.group(0)
        if token.startswith(("//", "/*", "'")):
            continue
        body = token[token.index('"') + 1:-1]
        if groups and source[groups[-1][1]:m.start()].strip() == "":
            start, _, text = groups[-1]
            groups[-1] = (start, m.end(), text + body)
        else:
            groups.append((m.start(), m.end(), body))
    return groups


def exempt(path):
    return any(path == key or (key.endswith("/") and path.startswith(key)) for key in NOT_TEXTS)


def main():
    root = pathlib.Path(sys.argv[1])
    faults = []
    for folder in PRODUCT:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            name = path.relative_to(root).as_posix()
            if exempt(name):
                continue
            source = path.read_text(encoding="utf-8")
            for start, _, text in literals(source):
                before = source[max(0, start - 200):start]
                line = source.count("\n", 0, start) + 1
                if JAPANESE.search(text) and not QT_CALL.search(before):
                    faults.append(f"{name}:{line}: not translatable: \"{text}\"")
    for fault in faults:
        print(fault)
    print(f"{len(faults)} fault(s)")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Turns a Qt Linguist catalogue into the core's C++ table of the same messages.

Usage: ts_table.py CATALOGUE.ts OUTPUT.cpp SYMBOL

Every finished message becomes {context, source, comment, forms}, the forms being the one
translation or the numerus forms in the language's order; an unfinished one is left out, so the
core shows its source.
"""
import sys
import xml.etree.ElementTree as ElementTree


def literal(text):
    escaped = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return '"' + escaped + '"'


def messages(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished",
                                                                   "obsolete"):
                continue
            if message.get("numerus") == "yes":
                forms = [form.text or "" for form in translation.iter("numerusform")]
            else:
                forms = [translation.text or ""]
            yield name, message.findtext("source", ""), message.findtext("comment", ""), forms


def main():
    catalogue, output, symbol = sys.argv[1:4]
    forms, rows = [], []
    for context, source, comment, texts in messages(catalogue):
        rows.append(f"    {{{literal(context)}, {literal(source)}, {literal(comment)}, "
                    f"{{kForms + {len(forms)}, {len(texts)}}}}},")
        forms.extend(texts)
    lines = [
        f"// Made from {catalogue.rsplit('/', 1)[-1]} by ts_table.py; edit the catalogue instead.",
        '#include "text/catalogue.h"',
        "",
        "namespace helvarin::text {",
        "namespace {",
        "constexpr std::string_view kForms[] = {",
        *(f"    {literal(text)}," for text in forms),
        "};",
        "constexpr Message kMessages[] = {",
        *rows,
        "};",
        "}  // namespace",
        "",
        f"const std::span<const Message> {symbol} = kMessages;",
        "",
        "}  // namespace helvarin::text",
        "",
    ]
    with open(output, "w", encoding="utf-8") as out:
        out.write("\n".join(lines))


if __name__ == "__main__":
    main()

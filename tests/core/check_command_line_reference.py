#!/usr/bin/env python3
"""Checks that docs/command-line.md, each tool's --help and its manual page name the same options.

usage: check_command_line_reference.py REFERENCE.md MANPAGE_DIR TOOL...

For each tool: every option its --help lists appears in the tool's section of the reference
and in its manual page, and neither the section nor the manual page names an option that
--help does not list.
"""
import os
import re
import subprocess
import sys

OPTION = re.compile(r'(?<![\w-])--[a-z][a-z0-9_-]*')


def options(text):
    return set(OPTION.findall(text))


def manual_text(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    text = text.replace('\\-', '-')
    return re.sub(r'\\f[BIRP]', '', text)


def reference_sections(path):
    with open(path, encoding='utf-8') as f:
        text = f.read()
    sections = {}
    for part in re.split(r'^## ', text, flags=re.MULTILINE)[1:]:
        title, _, body = part.partition('\n')
        sections[title.strip()] = body
    return sections


def main(argv):
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    reference, manual_dir, tools = argv[1], argv[2], argv[3:]
    sections = reference_sections(reference)
    faults = []
    for tool in tools:
        name = os.path.basename(tool)
        env = dict(os.environ, HELVARIN_LANGUAGE='en')
        listed = options(subprocess.run([tool, '--help'], capture_output=True, text=True,
                                        env=env, check=True).stdout)
        if name not in sections:
            faults.append(f'{reference} has no section "## {name}"')
            continue
        documented = {
            f'{reference}, section {name}': options(sections[name]),
            f'{manual_dir}/{name}.1': options(manual_text(os.path.join(manual_dir, name + '.1'))),
        }
        for where, named in documented.items():
            for option in sorted(listed - named):
                faults.append(f'{where} does not describe {option}, which {name} --help lists')
            for option in sorted(named - listed):
                faults.append(f'{where} names {option}, which {name} --help does not list')
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))

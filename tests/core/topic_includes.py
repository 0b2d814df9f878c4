#!/usr/bin/env python3
"""Each topic of the core includes only the topics it uses.

Fails on an include in core/TOPIC/ of another topic's header that USES below does not allow
that topic, and on a topic folder that USES does not know. The table is the one in
docs/architecture.md; a change of a topic's uses changes both.

Usage: topic_includes.py SOURCE_ROOT
"""
import pathlib
import re
import sys

USES = {
    "text": set(),
    "quantities": set(),
    "common": {"text"},
    "exact": {"quantities", "text"},
    "classic": {"exact", "common", "quantities", "text"},
    "conditions": {"quantities", "common", "text"},
    "study": {"classic", "exact", "common", "quantities", "text"},
    "notebook": {"study", "classic", "conditions", "exact", "common", "quantities", "text"},
    "measurement": {"conditions", "exact", "common", "quantities", "text"},
    "fit": {"measurement", "conditions", "exact", "common", "quantities", "text"},
    "module": {"conditions", "exact", "common", "text"},
}
# Files that are libraries of their own beside their topic's, with what they use besides.
OWN_LIBRARIES = {
    "conditions/translated_cell": {"classic"},
    "notebook/fit_record": {"fit"},
    "notebook/typed_fit": {"fit", "measurement"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z_]+)/', re.M)


def faults(root):
    core = root / "core"
    found = []
    for folder in sorted(p for p in core.iterdir() if p.is_dir()):
        topic = folder.name
        if topic not in USES:
            found.append(f"core/{topic}/: a topic the table does not know")
            continue
        for path in sorted(folder.iterdir()):
            if path.suffix not in (".h", ".cpp"):
                continue
            allowed = USES[topic] | {topic} | OWN_LIBRARIES.get(f"{topic}/{path.stem}", set())
            text = path.read_text(encoding="utf-8")
            for m in INCLUDE.finditer(text):
                used = m.group(1)
                if used in USES and used not in allowed:
                    line = text.count("\n", 0, m.start()) + 1
                    found.append(f"core/{topic}/{path.name}:{line}: includes {used}/")
    return found


def main():
    found = faults(pathlib.Path(sys.argv[1]))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())

#!/bin/bash
# Every translation file holds every text of its folder, each translated: lupdate finds no text
# the file lacks, and lrelease finds none unfinished.
# Usage: translations_complete.sh LUPDATE LRELEASE SOURCE_ROOT
set -u
lupdate=$1 lrelease=$2 root=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$root"/{app,analysis,module_window,language,kit}/helvarin_*_en.ts; do
    folder=$(dirname "$ts")
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    updated=$("$lupdate" "$folder" -extensions cpp,h -ts "$copy" -locations none -no-obsolete 2>&1)
    if ! grep -q '(0 new and' <<<"$updated"; then
        echo "$ts lacks texts of $folder; build the target's _lupdate and translate them:"
        echo "$updated"
        diff "$ts" "$copy" | grep '<source>'
        status=1
    fi
    released=$("$lrelease" "$copy" -qm "$scratch/out.qm" 2>&1)
    if grep -qE '[1-9][0-9]* unfinished|Ignored' <<<"$released"; then
        echo "$ts has texts without English:"
        echo "$released"
        status=1
    fi
done
exit $status

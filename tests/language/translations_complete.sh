#!/bin/bash
# Each language's catalogue holds every text the windows, the core and the tools mark, each
# translated, and nothing else: lupdate changes nothing in a copy (no text the catalogue lacks, no
# translation that no source uses any more), and lrelease finds nothing unfinished.
# Usage: translations_complete.sh LUPDATE LRELEASE SOURCE_ROOT
set -u
lupdate=$1 lrelease=$2 root=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
for ts in "$root"/translations/helvarin_*.ts; do
    copy="$scratch/$(basename "$ts")"
    cp "$ts" "$copy"
    updated=$("$root/translations/lupdate.sh" "$lupdate" "$root" "$copy" 2>&1)
    if ! cmp -s "$ts" "$copy"; then
        echo "$ts is not up to date with the sources; build update_translations, then translate"
        echo "what it adds:"
        echo "$updated"
        diff "$ts" "$copy" | grep '<source>'
        status=1
    fi
    released=$("$lrelease" "$copy" -qm "$scratch/out.qm" 2>&1)
    if grep -qE '[1-9][0-9]* unfinished|Ignored' <<<"$released"; then
        echo "$ts has texts without a translation:"
        echo "$released"
        status=1
    fi
done
exit $status

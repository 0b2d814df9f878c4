#!/bin/bash
# Brings a catalogue up to date with every text of the windows, the core and the tools: new
# texts come in unfinished, texts no source marks any more go.
# Usage: lupdate.sh LUPDATE SOURCE_ROOT CATALOGUE.ts
set -eu
lupdate=$1 root=$2 catalogue=$3
cd "$root"
"$lupdate" app analysis module_window language kit core cli -extensions cpp,h \
    -tr-function-alias QT_TRANSLATE_NOOP+=translate_noop \
    -source-language ja -ts "$catalogue" -locations none -no-obsolete

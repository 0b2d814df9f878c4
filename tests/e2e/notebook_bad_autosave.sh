#!/usr/bin/env bash
# An autosave the start cannot read loses nothing and keeps nothing from the user: the real
# program under Xvfb starts, shows its window within the deadline and a box that says why.
#   damaged: the autosave is cut short and notebook.helvarin.damaged is there from before; the
#     new rescue copy is notebook.helvarin.damaged-2, the box names it, the first is unchanged.
#   pipe: the autosave is a named pipe, which is refused instead of being waited on.
#   notebook_bad_autosave.sh <helvarin> <clipboard_text> damaged|pipe
set -euo pipefail
program=$1
clipboard=$2
kind=$3
name=notebook_${kind}_autosave
screen=1280x1024x24
source "$(dirname "$0")/private_display.sh"
source "$here/program_steps.sh"
autosave="$XDG_DATA_HOME/helvarin/notebook.helvarin"
mkdir -p "$(dirname "$autosave")"
case $kind in
  damaged)
    printf '{"format": "helvarin-notebook", "version": 1, "runs": [{"name": "first"' \
      > "$autosave.damaged"
    cp "$autosave.damaged" "$work/first"
    printf '{"format": "helvarin-notebook", "version": 1, "runs": [{"name": "second"' > "$autosave"
    cp "$autosave" "$work/second"
    told="$autosave.damaged-2"
    ;;
  pipe)
    mkfifo "$autosave"
    told="パイプ"
    ;;
  *) fail "no such autosave: $kind" ;;
esac

start_program
box=$(wait_dialog "$window") || fail "the start did not tell about the autosave"
poll 60 box_says "$box" "$autosave" || fail "the box does not name $autosave"
box_says "$box" "$told" || fail "the box does not say \"$told\""
keys_in "$box" Return || fail "the box took no focus"
if [ "$kind" = damaged ]; then
  cmp -s "$autosave.damaged" "$work/first" || fail "the earlier rescue copy was changed"
  cmp -s "$autosave.damaged-2" "$work/second" || fail "the damaged autosave was not kept whole"
fi
# the program goes on: Go! writes a run where the unreadable file was
click_go
poll 60 holds "$autosave" 1 || fail "Go! after the box wrote no autosave"
close_program
echo "$name: the window came, the box told about the autosave and nothing was lost"

#!/usr/bin/env bash
# Two copies of the program lose no run: the first gets "Go!" with Rs 5, a second copy started
# beside it gets "Go!" with Rs 7, the first again with Rs 9. The second copy writes its own
# autosave file beside the first's, so each file holds its copy's runs. Both close; the next
# start offers the second copy's run, "ノートに加える" is taken, and all three runs are there.
#   two_copies.sh <helvarin executable>
set -euo pipefail
program=$1
name=two_copies
screen=1920x1080x24
source "$(dirname "$0")/private_display.sh"
source "$here/program_steps.sh"
first="$XDG_DATA_HOME/helvarin/notebook.helvarin"
second="$XDG_DATA_HOME/helvarin/notebook-2.helvarin"
pids=()
cleanup_copies() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; cleanup; }
trap cleanup_copies EXIT

# starts a copy and sets $pid, $window and $menu for it, its window moved to x = $1; the copies
# are ended by their own clean-up, not the one for $app_pid
start() {
  start_program
  pid=$app_pid
  app_pid=""
  pids+=("$pid")
  move_to "$window" "$1" 0
}
runs_in() { if [ -f "$1" ]; then grep -c '"inputs"' "$1" || true; else echo 0; fi; }
holds() { [ "$(runs_in "$1")" -eq "$2" ]; }

start 0
a_pid=$pid a_window=$window a_menu=$menu
go_with_rs 5 "$a_window" "$a_menu"
poll 60 holds "$first" 1 || fail "no run in $first after the first copy's Go!"

start 1000
b_pid=$pid b_window=$window b_menu=$menu
go_with_rs 7 "$b_window" "$b_menu"
poll 60 holds "$second" 1 || fail "the second copy did not write its run to $second"
holds "$first" 1 || fail "the second copy wrote to the first copy's file"

go_with_rs 9 "$a_window" "$a_menu"
poll 60 holds "$first" 2 || fail "the first copy's second run is not in $first"
holds "$second" 1 || fail "the first copy wrote over the second copy's file"
grep -q '"Rs 10 → 7"' "$second" || fail "the second copy's run is lost"

close_program "$a_pid" "$a_window" "$a_menu"
close_program "$b_pid" "$b_window" "$b_menu"

# the next start offers the run the second copy left; "ノートに加える" (Alt+A) adds it
start 0
app_pid=$pid
offer=$(wait_dialog "$window") || fail "the second copy's run was not offered"
app_pid=""
keys_in "$offer" alt+a || fail "the offer took no focus"
poll 60 holds "$first" 3 ||
  fail "the second copy's run was not added ($(ls -R "$XDG_DATA_HOME/helvarin" | tr '\n' ' '))"
for run in '"Rs 10 → 5"' '"Rs 10 → 7"' '"Rs 5 → 9"'; do
  grep -q "$run" "$first" || fail "run $run is missing"
done
# the file goes just after its runs are written to the first one
poll 60 test ! -e "$second" || fail "$second is still there after its run was added"
close_program "$pid" "$window" "$menu"
echo "$name: both copies' runs were kept and the second's offered at the next start"

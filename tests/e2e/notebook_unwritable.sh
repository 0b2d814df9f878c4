#!/usr/bin/env bash
# Runs whose autosave cannot be written are not lost: the real program under Xvfb works with its
# data folder on a file system of the test's own, read-only or nearly full. The first write that
# fails brings a warning box at once, naming the system's cause; closing the main window then
# asks, and "保存(S)..." to a writable file keeps every run and ends the program with exit code 0.
#   readonly: "Go!" fails at once ("Read-only file system");
#   full: "Go!" still fits, the sweep of the analysis window fills it ("No space left on device").
# Pictures of the warning and of the question are left in [picture folder].
#   notebook_unwritable.sh <helvarin> <clipboard_text> readonly|full <WxH> [picture folder]
set -euo pipefail
program=$(realpath "$1")
clipboard=$(realpath "$2")
kind=$3
size=$4
pictures=${5:-}
name=notebook_${kind}_disk
screen=${size}x24
source "$(dirname "$0")/private_display.sh"
source "$here/program_steps.sh"
data="$XDG_DATA_HOME"
saved="$work/elsewhere/saved.helvarin"
mounted=""
# the program ends before its file system is taken away
cleanup_disk() {
  if [ -n "$app_pid" ]; then
    kill "$app_pid" 2>/dev/null || true
    wait "$app_pid" 2>/dev/null || true
    app_pid=""
  fi
  [ -z "$mounted" ] || umount "$data" || umount -l "$data" || true
  cleanup
}
trap cleanup_disk EXIT
skip() {
  echo "$name: skipped: $*"
  exit 77
}

mkdir -p "$data"
# Three pages: the lock file and a notebook of one run fit with room for its next write; a
# notebook of twelve runs does not.
mount -t tmpfs -o size=12k,mode=0700 tmpfs "$data" 2>/dev/null ||
  skip "no file system of the test's own can be mounted here"
mounted=1
mkdir "$data/helvarin"
# the cause in the system's words, or in Qt's Japanese for those it translates
case $kind in
  readonly)
    mount -o remount,ro "$data"
    cause="Read-only file system" cause_ja=$cause runs=1
    ;;
  full) cause="No space left on device" cause_ja="デバイスに空き容量がありません" runs=12 ;;
  *) fail "no such disk: $kind" ;;
esac
# The file dialog opens in the program's working folder, so only the file's name is typed.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
picture() {
  [ -n "$pictures" ] || return 0
  shown=$1
  poll 60 settled || fail "the box did not settle"
  cp "$work/b.png" "$pictures/${name}_${size}_$2.png"
}

start_program
click_go
if [ "$kind" = full ]; then
  poll 60 holds "$data/helvarin/notebook.helvarin" 1 || fail "the first run did not fit"
  open_analysis
  # the sweep as the boxes offer it, Rs 0…50 Ω in 11 steps, from the notebook menu
  keys_in "$analysis" alt+n && press_in_menus w || fail "the notebook menu did not open"
  warning=$(wait_dialog "$window" "$analysis") || fail "the full disk was not told"
else
  warning=$(wait_dialog "$window") || fail "the read-only disk was not told"
fi
picture "$warning" warning
poll 60 box_says "$warning" "$cause" "$cause_ja" || fail "the warning does not say \"$cause\""
keys_in "$warning" Return || fail "the warning took no focus"
poll 60 gone "$warning" || fail "the warning did not close"
[ "$kind" != full ] || close_analysis

# 閉じる asks about the runs in no file; 保存(S)... saves them elsewhere and ends the program
xdotool mousemove --window "$window" $((568 + 56)) $((568 + 12 + menu)) click 1
question=$(wait_dialog "$window") || fail "closing did not ask about the runs in no file"
picture "$question" question
poll 60 box_says "$question" "$runs 件" || fail "the question does not count $runs runs"
keys_in "$question" alt+s || fail "the question took no focus"
dialog=$(wait_dialog "$window" "$question") || fail "保存(S)... opened no file dialog"
choose_new_file "$dialog" "$(basename "$saved")" || fail "the file dialog took no name"
poll 60 bash -c "! kill -0 $app_pid 2>/dev/null" || fail "saving did not end the program"
code=0
wait "$app_pid" || code=$?
app_pid=""
[ "$code" -eq 0 ] || fail "exit code $code after saving"
holds "$saved" "$runs" || fail "$saved does not hold the $runs runs"
echo "$name: \"$cause\" was told at once; closing asked and all $runs runs were saved elsewhere"

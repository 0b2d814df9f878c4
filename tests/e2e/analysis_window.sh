#!/usr/bin/env bash
# Starts the real program on a private X server, opens "ファイル(&F)" → "解析ウィンドウ(&A)...",
# checks that the analysis window appears and draws its chart, keeps a screenshot of it, and
# closes the program with "閉じる", which must end it with exit code 0.
#   analysis_window.sh <helvarin executable> [screenshot.png]
set -euo pipefail
program=$1
screenshot=${2:-}
name=analysis_window
screen=1280x1024x24
source "$(dirname "$0")/private_display.sh"
source "$here/program_steps.sh"

start_program
open_analysis
shown=$analysis
poll 60 settled || fail "the analysis window did not settle"
# the exact curve is drawn in dark blue and the marked figures in green
blue=$(pixels '#0000A0')
[ "$blue" -gt 200 ] || fail "the chart shows no exact curve ($blue curve pixels)"
[ -z "$screenshot" ] || cp "$work/b.png" "$screenshot"

kill -0 "$app_pid" || fail "the program ended"
# the analysis window opens over most of the screen, the main window's buttons included
close_analysis
close_program
echo "analysis_window: opened from the menu, $blue curve pixels, exit code 0"

# Sourced after private_display.sh by the scripts that drive the program ($program): starting
# it, the main window's places, its menus and dialogs, the analysis window, captures and closing.
#
# There is no window manager: the keyboard's focus stays where it was last put, which after a
# dialog has gone may be nowhere, so keys are pressed only once the window meant has the focus.

# Starts the program with the given arguments and sets $app_pid, $window and $menu, the height
# of the menu bar, which is what the client area's 601 rows leave of the window; the layout's
# positions are below it.
start_program() {
  QT_QPA_PLATFORM=xcb LC_ALL=C LSAN_OPTIONS="suppressions=$here/lsan.supp:${LSAN_OPTIONS:-}" \
    "$program" "$@" &
  app_pid=$!
  window=$(timeout 60 xdotool search --sync --all --onlyvisible --pid "$app_pid" --name '^Helvarin$' |
    head -n 1)
  [ -n "$window" ] || fail "no window titled Helvarin"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  menu=$((HEIGHT - 601))
}

# Gives window $1 the keyboard's focus and returns once it has it.
focus() { timeout 60 xdotool windowfocus --sync "$1" 2>/dev/null; }
# Presses the keys after window $1 in it.
keys_in() {
  focus "$1" || return 1
  shift
  xdotool key "$@"
}

# Moves window $1 to ($2, $3), or also sizes it to $4×$5, and returns once it is so.
placed() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  [ "$X" -eq "$2" ] && [ "$Y" -eq "$3" ] && [ "${4:-$WIDTH}" -eq "$WIDTH" ] &&
    [ "${5:-$HEIGHT}" -eq "$HEIGHT" ]
}
move_to() {
  xdotool windowmove "$1" "$2" "$3"
  [ -z "${4:-}" ] || xdotool windowsize "$1" "$4" "$5"
  poll 60 placed "$@" || fail "window $1 is not at ($2, $3) ${4:+sized $4×$5}"
}

click_go() {
  xdotool mousemove --window "${1:-$window}" $((176 + 56)) $((296 + 16 + ${2:-$menu})) click 1
}
# Types Rs into the third input box (Edit3 at 80, 136) and clicks Go! (at 176, 296), in the
# given main window and menu height, or the last started one.
go_with_rs() {
  local w=${2:-$window} m=${3:-$menu}
  focus "$w" || fail "window $w took no focus"
  xdotool mousemove --window "$w" $((80 + 50)) $((136 + 10 + m)) click 1
  xdotool key ctrl+a
  xdotool type "$1"
  click_go "$w" "$m"
}

# Clicks 閉じる (at 568, 568) and expects the program to end with exit code 0; by default the
# last started one.
close_program() {
  local pid=${1:-$app_pid} w=${2:-$window} m=${3:-$menu} code=0
  xdotool mousemove --window "$w" $((568 + 56)) $((568 + 12 + m)) click 1
  poll 60 bash -c "! kill -0 $pid 2>/dev/null" || fail "閉じる did not end the program"
  wait "$pid" || code=$?
  [ "$pid" != "$app_pid" ] || app_pid=""
  [ "$code" -eq 0 ] || fail "exit code $code after 閉じる"
}

# The program's visible windows of one kind: with "no" its own windows and dialogs, with "yes"
# the popups of its menus, completion lists and tips, which bypass the window manager (they are
# override-redirect).
visible_windows() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
    xwininfo -id "$w" 2>/dev/null | grep -q "Override Redirect State: $1" && echo "$w"
  done
}
visible_dialogs() { visible_windows no; }
popups_shown() { [ "$(visible_windows yes | wc -l)" -ge "$1" ]; }
no_popup() { ! popups_shown 1; }
# Whether window $1 has closed.
gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }
# A dialog of the program that has come up: a visible window of it other than those given.
new_dialog() {
  local w k known
  for w in $(visible_dialogs); do
    known=0
    for k in "$@"; do [ "$w" = "$k" ] && known=1; done
    [ "$known" -eq 0 ] && echo "$w" && return 0
  done
  return 1
}
# Waits for a dialog other than the windows given and prints it.
wait_dialog() {
  local found deadline=$((SECONDS + 60))
  until found=$(new_dialog "$@"); do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
  echo "$found"
}

# Presses the access keys of an opening menu and its submenus, each once its menu shows: a key
# pressed before its menu has opened would go into the focused input box instead.
press_in_menus() {
  local level=0 key
  for key in "$@"; do
    level=$((level + 1))
    poll 60 popups_shown "$level" || return 1
    xdotool key "$key"
  done
}
# Clicks the menu title at ($2, $3) of window $1 and presses the access keys after it.
choose_from_menu() {
  local w=$1 x=$2 y=$3
  shift 3
  poll 60 no_popup || return 1
  xdotool mousemove --window "$w" "$x" "$y" click 1
  press_in_menus "$@"
}

# Types the name $2 into the file dialog $1 and accepts it. The name box's completion list opens
# once the dialog has read its folder, which may be while the name is typed or after it, and an
# open list takes the Return for itself: so it is waited for and closed first.
choose_file() {
  focus "$1" || return 1
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  poll 60 popups_shown 1 || return 1
  xdotool key Escape
  poll 60 no_popup || return 1
  xdotool key Return
}

# Types the name $2 of a new file into the file dialog $1, open in a folder with nothing the name
# could complete to, and accepts it: no completion list opens.
choose_new_file() {
  focus "$1" || return 1
  xdotool key ctrl+a
  xdotool type --delay 20 "$2"
  xdotool key Return
}

# The File menu's access key A opens the analysis window, which is then $analysis.
analysis_shown() { xdotool search --onlyvisible --name ' - Helvarin$' >/dev/null 2>&1; }
open_analysis() {
  choose_from_menu "$window" 30 $((menu / 2)) a && poll 60 analysis_shown ||
    fail "the File menu did not open the analysis window"
  analysis=$(xdotool search --onlyvisible --name ' - Helvarin$' | head -n 1)
}
close_analysis() {
  keys_in "$analysis" ctrl+w || fail "the analysis window took no focus"
  poll 60 bash -c "! xdotool search --onlyvisible --name ' - Helvarin\$' >/dev/null" ||
    fail "Ctrl+W did not close the analysis window"
}

# Captures of the window $shown: two a little apart that agree mean it has finished painting,
# and the last of them is $work/b.png.
capture() { xwd -silent -id "$shown" | convert xwd:- "png:$1"; }
differs() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }
settled() {
  capture "$work/a.png"
  sleep 0.3
  capture "$work/b.png"
  ! differs "$work/a.png" "$work/b.png"
}
# The pixels of colour $1 in the last capture, or in its part $2 (WxH+X+Y).
pixels() {
  convert "$work/b.png" ${2:+-crop "$2" +repage} -fill black +opaque "$1" -fill white \
    -opaque "$1" -format '%[fx:round(mean*w*h)]' info:
}

# True when message box $1 says one of the words after it in its text, whose words can be
# selected: a click on its first line, Ctrl+A and Ctrl+C put them on the clipboard, which
# $clipboard (the clipboard_text helper, for the scripts that read boxes) prints.
box_says() {
  local X Y WIDTH HEIGHT SCREEN WINDOW box=$1 words=() w
  shift
  for w in "$@"; do words+=(-e "$w"); done
  eval "$(xdotool getwindowgeometry --shell "$box")"
  focus "$box" || return 1
  xdotool mousemove --window "$box" $((WIDTH / 2)) 24 click 1 key ctrl+a ctrl+c
  QT_QPA_PLATFORM=xcb LSAN_OPTIONS="suppressions=$here/lsan.supp:${LSAN_OPTIONS:-}" "$clipboard" |
    grep -qF "${words[@]}"
}

# The runs in notebook file $1 (none when there is no file), and whether there are $2.
runs_in() { if [ -f "$1" ]; then grep -c '"inputs"' "$1" || true; else echo 0; fi; }
holds() { [ "$(runs_in "$1")" -eq "$2" ]; }

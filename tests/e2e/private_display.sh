# Sourced by the end-to-end scripts: a scratch folder, a private X server of size $screen, the
# user's data and settings folders inside the scratch folder, and clean-up of the program
# ($app_pid) and the server on exit. fail() prefixes its message with $name.
work=$(mktemp -d)
app_pid=""
xvfb_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$name: $*" >&2; exit 1; }

# Waits up to $1 tenths of a second for the command after it to succeed.
poll() {
  local tries=$1; shift
  until "$@"; do
    tries=$((tries - 1))
    [ "$tries" -gt 0 ] || return 1
    sleep 0.1
  done
}

Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
poll 100 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# the notebook's autosave and the settings go to folders private to the test
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Sourced by the end-to-end scripts: a scratch folder, a private X server of size $screen, the
# program's data, settings, cache, runtime and temporary folders inside the scratch folder, and
# clean-up of the program ($app_pid) and the server on exit. fail() prefixes its message with
# $name.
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

# Waits up to $1 seconds for the command after it to succeed, trying it again every tenth of a
# second. The limits are generous: they only end a test whose state never comes.
poll() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

# -noreset: a server resets when its last client leaves, as when a test kills the program, and a
# client that connects while it resets (the program started again) is dropped.
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
poll 60 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

# nothing the program keeps or leaves behind is shared with another test or with the user
mkdir -m 0700 "$work/runtime" "$work/tmp"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
  XDG_RUNTIME_DIR="$work/runtime" TMPDIR="$work/tmp"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

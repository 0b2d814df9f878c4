#!/usr/bin/env bash
# Every command-line tool answers --help, --version, --language and a usage error the same way:
# help and version on stdout with exit 0; "tool: what is wrong" and the usage on stderr with
# exit 2.
#   command_front.sh <tool executable>...
set -euo pipefail
fail() { echo "command_front: $*" >&2; exit 1; }
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=offscreen
for path in "$@"; do
  tool=$(basename "$path")
  out=$("$path" --version) || fail "$tool --version: exit $?"
  [[ $out =~ ^$tool\ [0-9]+\.[0-9]+$ ]] || fail "$tool --version printed '$out'"
  out=$("$path" --help) || fail "$tool --help: exit $?"
  [[ $out == "usage: $tool "* ]] || fail "$tool --help does not begin with its usage"
  grep -q -- '--version' <<<"$out" || fail "$tool --help does not name --version"
  grep -q -- '--language' <<<"$out" || fail "$tool --help does not name --language"
  grep -q -- 'HELVARIN_LANGUAGE' <<<"$out" || fail "$tool --help does not name HELVARIN_LANGUAGE"
  out=$(HELVARIN_LANGUAGE=en "$path" --language ja --version) ||
    fail "$tool --language ja --version: exit $?"
  for args in "--language fr" "--language" "--language EN x"; do
    code=0
    # shellcheck disable=SC2086
    err=$("$path" $args 2>&1 >/dev/null) || code=$?
    [ "$code" -eq 2 ] || fail "$tool $args gave exit $code, not 2"
    [[ $err == "$tool: --language wants "* ]] || fail "$tool $args said '$err'"
  done
  for args in "--bogus" "x --bogus"; do
    code=0
    # shellcheck disable=SC2086
    err=$("$path" $args 2>&1 >/dev/null) || code=$?
    [ "$code" -eq 2 ] || fail "$tool $args gave exit $code, not 2"
    [[ $err == "$tool: unknown option --bogus"$'\n'"usage: $tool "* ]] ||
      fail "$tool $args said '$err'"
  done
done
echo "command_front: $# tools answer alike"

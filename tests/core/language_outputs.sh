#!/usr/bin/env bash
# The tools' words follow the language. By default they are Japanese, byte for byte as the
# recorded outputs (the fit's numbers masked, as they are not what is checked here); with
# HELVARIN_LANGUAGE=en or --language en, the same runs hold no Japanese character.
#   language_outputs.sh SCAN FIT MODULE DATA_DIR [--record]
set -euo pipefail
scan=$(realpath "$1") fit=$(realpath "$2") module=$(realpath "$3") record=${5:-}
# relative file names, so that the outputs naming them do not depend on where the tree lies
cd "$4"
recorded=language
m=measurements
fail() { echo "language_outputs: $*" >&2; exit 1; }
unset HELVARIN_LANGUAGE
export LC_ALL=C.UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Kana, ideographs, Japanese punctuation and full-width forms, but not the full-width minus of
# an undetermined figure.
japanese='[\x{3000}-\x{30ff}\x{3300}-\x{9fff}\x{ff01}-\x{ff0c}\x{ff0e}-\x{ffef}]'

# stdout, stderr and the exit status of one run, in one text.
outcome() {
  local code=0
  "$@" >"$work/out" 2>"$work/err" || code=$?
  cat "$work/out"
  echo "--- stderr"
  cat "$work/err"
  echo "--- exit $code"
}
masked() { sed -E 's/[0-9]+(\.[0-9]+)?(e[-+]?[0-9]+)?/#/g'; }

# check NAME MASK TOOL ARGS...: the Japanese run against its record, then the English runs.
check() {
  local name=$1 mask=$2
  shift 2
  local filter=cat
  [ "$mask" = masked ] && filter=masked
  if [ "$record" = --record ]; then
    outcome "$@" | $filter >"$recorded/$name"
    return
  fi
  outcome "$@" | $filter >"$work/ja"
  cmp -s "$work/ja" "$recorded/$name" || fail "$name: the Japanese output changed:
$(diff "$recorded/$name" "$work/ja" || true)"
  HELVARIN_LANGUAGE=ja outcome "$@" | $filter >"$work/ja_env"
  cmp -s "$work/ja_env" "$work/ja" || fail "$name: HELVARIN_LANGUAGE=ja is not the default"
  HELVARIN_LANGUAGE=en outcome "$@" >"$work/en"
  if grep -nP "$japanese" "$work/en" >&2; then fail "$name: Japanese left in English"; fi
  outcome "$1" --language en "${@:2}" >"$work/en_option"
  cmp -s "$work/en_option" "$work/en" || fail "$name: --language en differs from HELVARIN_LANGUAGE=en"
  HELVARIN_LANGUAGE=en outcome "$1" --language ja "${@:2}" | $filter >"$work/ja_option"
  cmp -s "$work/ja_option" "$work/ja" || fail "$name: --language ja does not override the environment"
  cp "$work/en" "$work/$name.en"
}

check scan_undetermined.json exact "$scan" --json --exact -- 1 0.01 10 5000 1e-13 1 300
check scan_undetermined.txt exact "$scan" --exact -- 1 0.01 10 5000 1e-13 1 300
check scan_outside.json exact "$scan" --json --exact -- 0.5 0.01 -10 5000 1e-13 1 300
check scan_fault.txt exact "$scan" -- 0.5 0.01 10 5000 1e-13 0 300
check fit_two_sweeps.txt masked "$fit" "$m/two_sweeps.csv"
check fit_tracer_header.txt masked "$fit" "$m/tracer_header.csv"
check fit_joint.txt masked "$fit" "$m/three_conditions.json"
check fit_translated.txt masked "$fit" --light 1000 --temperature 298.15 "$m/cell_1000W_25C.csv" \
  --light 500 --temperature 323.15 "$m/cell_500W_50C.csv"
check fit_three_points.txt exact "$fit" --json "$recorded/three_points.csv"
check module_shaded_string.txt masked "$module" "$recorded/shaded_string.json"
check module_even.txt masked "$module" "$recorded/even_module.json"
check module_bad_shade.txt exact "$module" "$recorded/bad_shade.json"
check module_no_file.txt exact "$module" "$recorded/no_such_layout.json"
[ "$record" = --record ] && exit 0

# The English says what the Japanese says.
grep -q '"Voc":"No grid point accepted as on the curve lies near zero current (within ±0.1 mA). The exact Voc is 0.655 V."' \
  "$work/scan_undetermined.json.en" || fail "scan: $(cat "$work/scan_undetermined.json.en")"
grep -q '^FF: Without Voc and Isc and Pmax, FF cannot be given either. The exact FF is 0.695.$' \
  "$work/scan_undetermined.txt.en" || fail "scan: $(cat "$work/scan_undetermined.txt.en")"
grep -q '"outside":"The series resistance Rs is negative."' "$work/scan_outside.json.en" ||
  fail "scan: $(cat "$work/scan_outside.json.en")"
grep -q '^Floating point division by zero\.$' "$work/scan_fault.txt.en" ||
  fail "scan: $(cat "$work/scan_fault.txt.en")"
grep -q '^Warning: Hysteresis: ' "$work/fit_two_sweeps.txt.en" ||
  fail "fit: $(cat "$work/fit_two_sweeps.txt.en")"
grep -q '^  skipped line 1: Sample,' "$work/fit_tracer_header.txt.en" ||
  fail "fit: $(cat "$work/fit_tracer_header.txt.en")"
grep -q 'and 2 more curves under other conditions' "$work/fit_joint.txt.en" ||
  fail "fit: $(cat "$work/fit_joint.txt.en")"
grep -q '"message":"Only 3 data points (at least ' "$work/fit_three_points.txt.en" ||
  fail "fit: $(cat "$work/fit_three_points.txt.en")"
grep -q '^Local maximum 2: ' "$work/module_shaded_string.txt.en" ||
  fail "module: $(cat "$work/module_shaded_string.txt.en")"
grep -q '^Conducting bypass diode: string 1 module 2 group 3, ' "$work/module_shaded_string.txt.en" ||
  fail "module: $(cat "$work/module_shaded_string.txt.en")"
grep -q '^No cell dissipates power$' "$work/module_even.txt.en" ||
  fail "module: $(cat "$work/module_even.txt.en")"
grep -q '^helvarin-module: shade\[0\].cell: The cell.s number is from 0 to 59\.$' \
  "$work/module_bad_shade.txt.en" || fail "module: $(cat "$work/module_bad_shade.txt.en")"
echo "language_outputs: every run in Japanese as recorded and in English without Japanese"

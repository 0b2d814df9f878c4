#!/bin/sh
# Runs a native program and its WebAssembly build; their outputs must be the same text.
#   same_output.sh NATIVE_PROGRAM NODE_RUNNER WASM_PROGRAM.js
set -eu
native=$("$1")
wasm=$("$2" "$3")
if [ "$native" != "$wasm" ]; then
  printf '%s\n' "$native" >"${TMPDIR:-/tmp}/same_output_native.txt"
  printf '%s\n' "$wasm" >"${TMPDIR:-/tmp}/same_output_wasm.txt"
  diff "${TMPDIR:-/tmp}/same_output_native.txt" "${TMPDIR:-/tmp}/same_output_wasm.txt" | head -20
  exit 1
fi
echo "$(printf '%s\n' "$native" | wc -l) lines the same"

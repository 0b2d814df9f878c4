#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite in the normal build, the quick tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target over every
# input of its corpus, and the page: the WebAssembly tools against the native ones, the page in
# headless Chromium against the desktop.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
for preset in dev asan fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
bash scripts/web.sh
ctest --preset wasm

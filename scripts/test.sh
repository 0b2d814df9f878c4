#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite in the normal build, the quick tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, each fuzz target over every
# input of its corpus, and the page: the WebAssembly tools against the native ones, the page in
# headless Chromium against the desktop. The page is built first: the dev build's install
# and .deb carry it, as the install test checks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/web.sh
for preset in dev asan fuzz; do
  if [ "$preset" = dev ]; then
    cmake --preset dev -DHELVARIN_WEB_PAGE="$PWD/build/web/helvarin.html"
  else
    cmake --preset "$preset"
  fi
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
ctest --preset wasm

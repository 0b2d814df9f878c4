#!/usr/bin/env bash
# Builds everything and runs every test: the whole suite in the normal build, the quick tests
# again under AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz target over every
# input of its corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
for preset in dev asan fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done

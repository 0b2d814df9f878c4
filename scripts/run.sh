#!/usr/bin/env bash
# Builds the program alone (no tests, no benchmarks, no tools) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target helvarin
exec build/release/app/helvarin

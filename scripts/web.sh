#!/usr/bin/env bash
# Builds the page: the core compiled to WebAssembly and the page's script, bundled into one
# self-contained file, build/web/helvarin.html, whose path it prints last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh scripts/web-packages.txt
command -v npm >/dev/null || bash scripts/install-deps.sh <(echo npm)
(cd web && npm ci --no-audit --no-fund --loglevel=error)
bash scripts/ceres-wasm.sh
cmake --preset wasm
cmake --build --preset wasm
echo "$PWD/build/web/helvarin.html"

#!/usr/bin/env bash
# Builds the page and the release and makes the .deb that carries both, whose path it prints last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/web.sh
cmake --preset release -DHELVARIN_WEB_PAGE="$PWD/build/web/helvarin.html"
cmake --build --preset release
(cd build/release && cpack -G DEB --config CPackConfig.cmake >/dev/null)
ls "$PWD"/build/release/helvarin_*_amd64.deb

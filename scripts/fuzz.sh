#!/usr/bin/env bash
# Runs the fuzz targets for a while:
#   scripts/fuzz.sh [number_reading|run|measurement_reading|notebook_reading|module_layout]
#                    [seconds per target]
# New inputs collect in build/fuzz/fuzz/found/<target>; a crash leaves its input in the current
# directory as crash-<hash>.
set -euo pipefail
cd "$(dirname "$0")/.."
targets=${1:-"number_reading run measurement_reading notebook_reading module_layout"}
seconds=${2:-600}
bash scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for target in $targets; do
  found=build/fuzz/fuzz/found/$target
  mkdir -p "$found"
  dict=()
  [[ -f fuzz/$target.dict ]] && dict=(-dict="fuzz/$target.dict")
  "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=4096 \
    "${dict[@]}" "$found" "fuzz/corpus/$target"
done

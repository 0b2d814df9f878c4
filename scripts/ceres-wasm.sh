#!/usr/bin/env bash
# Builds Ceres Solver 2.1 for WebAssembly from Debian's source package, with the wasm preset's
# toolchain, into build/ceres-wasm/prefix, where that preset finds it. A prefix already built is
# kept. Only what the fit uses: dense solvers on Eigen's headers, one thread, and miniglog set
# to write warnings and errors only.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
work=$top/build/ceres-wasm
prefix=$work/prefix
if [ -f "$prefix/lib/cmake/Ceres/CeresConfig.cmake" ]; then
  exit 0
fi

# apt with the project's own list of sources and its own lists and cache under build/
apt_options=(-o Dir::Etc::SourceList="$top/scripts/debian-sources.list"
  -o Dir::Etc::SourceParts="$work/apt/sources.list.d" -o Dir::State::Lists="$work/apt/lists"
  -o Dir::Cache="$work/apt/cache")
mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
apt-get "${apt_options[@]}" update -qq
rm -rf "$work/source"
mkdir -p "$work/source"
(cd "$work/source" && apt-get "${apt_options[@]}" source -qq ceres-solver)
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d -name 'ceres-solver-2.1*')
if [ -z "$source_dir" ]; then
  echo "Debian's ceres-solver source package is not version 2.1" >&2
  exit 1
fi

rm -rf "$work/build"
cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$top/cmake/wasm/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" -DEigen3_DIR=/usr/share/eigen3/cmake \
  -DMINIGLOG=ON -DMINIGLOG_MAX_LOG_LEVEL=-1 -DGFLAGS=OFF -DSUITESPARSE=OFF -DCXSPARSE=OFF -DLAPACK=OFF -DEIGENSPARSE=OFF \
  -DCUDA=OFF -DSCHUR_SPECIALIZATIONS=OFF -DCERES_THREADING_MODEL=NO_THREADS \
  -DBUILD_TESTING=OFF -DBUILD_EXAMPLES=OFF -DBUILD_BENCHMARKS=OFF -DBUILD_DOCUMENTATION=OFF \
  -DPROVIDE_UNINSTALL_TARGET=OFF
cmake --build "$work/build"
cmake --install "$work/build"

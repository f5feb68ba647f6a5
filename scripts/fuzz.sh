#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer with AddressSanitizer and UBSan) and runs each
# for a given time, a few at a time and niced, starting from its corpus in tests/fuzz/corpus/.
# Usage: scripts/fuzz.sh [seconds per target (default 60)] [target names (default all)]
# TARVO_FUZZ_BUILD_DIR (default build-fuzz), TARVO_FUZZ_JOBS (targets at once, default 3),
# TARVO_FUZZ_NICE (default 15). New crashing inputs are left in <build>/artifacts/<target>/:
# copy each into tests/fuzz/corpus/<target>/ with the fix, so the test build replays it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

seconds=${1:-60}
shift || true
build=${TARVO_FUZZ_BUILD_DIR:-$top/build-fuzz}
jobs=${TARVO_FUZZ_JOBS:-3}
niceness=${TARVO_FUZZ_NICE:-15}

bash scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_FUZZ=ON -DTARVO_TESTS=OFF \
  >/dev/null
if [ $# -gt 0 ]; then
  targets=("$@")
  cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
else
  cmake --build "$build" -j "$(nproc)" --target tarvo_fuzz_targets
  targets=()
  for exe in "$build"/fuzz/fuzz_*; do targets+=("$(basename "$exe" | sed 's/^fuzz_//')"); done
fi

# Some readers ask the display for its size; without one the runs get a private Xvfb server.
if [ -z "${DISPLAY:-}" ]; then
  export TARVO_FUZZ_SECONDS=$seconds TARVO_FUZZ_BUILD_DIR=$build TARVO_FUZZ_JOBS=$jobs TARVO_FUZZ_NICE=$niceness
  exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" bash scripts/fuzz-run.sh "${targets[@]}"
fi
export TARVO_FUZZ_SECONDS=$seconds TARVO_FUZZ_BUILD_DIR=$build TARVO_FUZZ_JOBS=$jobs TARVO_FUZZ_NICE=$niceness
exec bash scripts/fuzz-run.sh "${targets[@]}"

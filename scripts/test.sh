#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests with the sanitizers, and runs every test.
# Without a display it runs them on a private Xvfb server (Mesa's software OpenGL).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/install-deps.sh

build=${TARVO_TEST_BUILD_DIR:-$top/build-test}
jobs=$(nproc)
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON -DTARVO_TESTS=ON >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
export LIBGL_ALWAYS_SOFTWARE=1
# Keep the player's own data folder out of the tests.
export XDG_DATA_HOME=$build/test-home/data
export XDG_CONFIG_HOME=$build/test-home/config
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"

if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24 +extension GLX +render -noreset" \
    ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$jobs" "$@"
fi
exec ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$jobs" "$@"

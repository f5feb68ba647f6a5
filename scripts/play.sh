#!/usr/bin/env bash
# Installs what is missing, builds the game (optimised) and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

bash scripts/install-deps.sh

build=${TARVO_BUILD_DIR:-$top/build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DTARVO_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
exec "$build/bin/tarvo" "$@"

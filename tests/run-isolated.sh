#!/bin/sh
# Runs one test process with a temporary folder and per-user data folders of its own, so that
# tests running side by side never share files. Usage: run-isolated.sh VAR=value... program args...
dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-test.XXXXXX") || exit 1
export TEST_TMPDIR="$dir/" TMPDIR="$dir" XDG_DATA_HOME="$dir/data" XDG_CONFIG_HOME="$dir/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
env "$@"
status=$?
rm -rf "$dir"
exit $status

#!/usr/bin/env bash
# Runs built fuzz targets (called by scripts/fuzz.sh, which sets the TARVO_FUZZ_* variables)
# and prints the executions and the outcome of each.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$TARVO_FUZZ_BUILD_DIR
seconds=$TARVO_FUZZ_SECONDS

run_one() {
  local t=$1
  local work=$build/corpus/$t artifacts=$build/artifacts/$t/ log=$build/logs/$t.log
  mkdir -p "$work" "$artifacts" "$build/logs"
  local home
  # In memory when possible: the readers write their input file and the log for every run.
  local scratch=${TMPDIR:-/tmp}
  [ -d /dev/shm ] && [ -w /dev/shm ] && scratch=/dev/shm
  home=$(mktemp -d "$scratch/tarvo-fuzz-home.XXXXXX")
  # Each target gets its own data folders, as the tests do; stdout and stderr of the readers'
  # logging are closed (libFuzzer keeps its own report).
  (cd "$home" && XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config TMPDIR=$home \
    TARVO_RESOURCES_DIR=$build/bin/Resources \
    LSAN_OPTIONS=suppressions=$top/tests/lsan.supp:print_suppressions=0 \
    nice -n "$TARVO_FUZZ_NICE" "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2560 \
      -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$artifacts" "$work" "$top/tests/fuzz/corpus/$t" \
      >"$log" 2>&1)
  local status=$?
  rm -rf "$home"
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  local outcome=ok
  [ $status -ne 0 ] && outcome="FAILED (see $log)"
  printf '%-20s %12s executions in %ss  %s\n' "$t" "${runs:-?}" "$seconds" "$outcome" | tee -a "$build/logs/summary.txt"
  return $status
}

# Other runs of this build's targets count against the limit too.
wait_for_a_free_slot() {
  while [ "$(pgrep -fc "^$build/fuzz/fuzz_" || true)" -ge "$TARVO_FUZZ_JOBS" ]; do sleep 5; done
}

failed=0
running=0
for t in "$@"; do
  wait_for_a_free_slot
  run_one "$t" &
  sleep 1
  running=$((running + 1))
  if [ "$running" -ge "$TARVO_FUZZ_JOBS" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed

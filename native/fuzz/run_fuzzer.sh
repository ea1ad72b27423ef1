#!/usr/bin/env bash
# Runs one libFuzzer target for a while from its committed seeds, keeping
# what it learns in a folder of the build tree; a crash, a leak, a slow input
# or an out-of-memory input fails the run and is saved there.
#
#   PEXO_FUZZ_SECONDS=10 run_fuzzer.sh FUZZER SEEDS WORK
set -euo pipefail
fuzzer=$1 seeds=$2 work=$3 seconds=${PEXO_FUZZ_SECONDS:-10}
mkdir -p "$work/corpus"
"$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/corpus" "$seeds" 2>"$work/log" || {
    tail -n 60 "$work/log"
    echo "FAILED: $(basename "$fuzzer"); the input is kept in $work"
    exit 1
}
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
echo "$(basename "$fuzzer"): $runs inputs in ${seconds} s, no finding"

#!/usr/bin/env bash
# Builds the core's libFuzzer target with clang and runs it for a bounded
# time: scripts/fuzz.sh [seconds, default 60]. New inputs it finds go to
# build-fuzz/corpus; fuzz/corpus holds the seeds and is only read.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake "${FUZZ_PACKAGES[@]}"
seconds=${1:-60}

cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DBOOLEAN_FUZZ=ON -DBOOLEAN_WERROR=ON \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build-fuzz -j "$(nproc)" --target core_fuzz
mkdir -p build-fuzz/corpus
echo "Fuzzing the core for $seconds seconds"
status=0
build-fuzz/fuzz/core_fuzz -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus > build-fuzz/fuzz.log 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -40 build-fuzz/fuzz.log
    echo "The fuzzer failed (status $status); the input is in build-fuzz/, the log in build-fuzz/fuzz.log"
    exit "$status"
fi
grep -E 'Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss_mb' build-fuzz/fuzz.log

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time:
# scripts/fuzz.sh [seconds, default 60]. The core gets the seconds given;
# the function reader, which reads all other outside text, a quarter of them,
# and each file reader (PLA, CSV) an eighth, all at once. New inputs go to
# build-fuzz/corpus/TARGET; fuzz/corpus* hold the seeds and are only read.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages cmake "${FUZZ_PACKAGES[@]}"
seconds=${1:-60}
targets=(core_fuzz reader_fuzz pla_fuzz csv_fuzz)

cmake --preset fuzz > /dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

# The targets run side by side, each for its own time, so the run takes as
# long as the longest of them.
pids=()
for target in "${targets[@]}"; do
    time=$(( (seconds + 7) / 8 )) seeds=() options=()
    case $target in
        core_fuzz) time=$seconds seeds=(fuzz/corpus) ;;
        reader_fuzz) time=$(( (seconds + 3) / 4 )) seeds=(fuzz/corpus-reader) ;;
        pla_fuzz) seeds=(fuzz/corpus-pla) options=(-dict=fuzz/pla.dict) ;;
        csv_fuzz) seeds=(fuzz/corpus-csv) ;;
    esac
    corpus=build-fuzz/corpus/$target
    mkdir -p "$corpus"
    echo "Fuzzing $target for $time seconds"
    "build-fuzz/fuzz/$target" -max_total_time="$time" -print_final_stats=1 "${options[@]}" \
        -artifact_prefix="build-fuzz/$target-" "$corpus" "${seeds[@]}" > "build-fuzz/$target.log" 2>&1 &
    pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
    target=${targets[$i]} log=build-fuzz/${targets[$i]}.log status=0
    wait "${pids[$i]}" || status=$?
    if [ "$status" -ne 0 ]; then
        tail -40 "$log"
        echo "$target failed (status $status); the input is in build-fuzz/, the log in $log"
        failed=$status
    else
        echo "$target: $(grep -E 'Done [0-9]+ runs|stat::peak_rss_mb' "$log" | tr '\n' ' ')"
    fi
done
exit "$failed"

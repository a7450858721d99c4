#!/usr/bin/env bash
# Times the command line with hyperfine: one table from start to exit beside
# /bin/true in the same run (the target is at most 3 ms, with no display set,
# so nothing of the GUI can start), and 20,000 random tables of 8 variables
# from standard input in one process (at most 1 s), in both forms. Prints
# the figures and exits 1 when a target is missed.
# Usage: scripts/bench-cli.sh [PROGRAM]  (default: the build's)
set -euo pipefail
cd "$(dirname "$0")/.."
program=$(realpath "${1:-build/app/boolean-simplifier}")
command -v hyperfine > /dev/null || { echo "hyperfine is not installed (apt-get install hyperfine)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# No display for anything timed here; the programs inherit this environment.
unset DISPLAY WAYLAND_DISPLAY

# 20,000 tables of 256 cells, each "?" with probability 0.1, else 0 or 1
# evenly; seeded, so every run times the same input.
awk 'BEGIN { srand(20000); for (t = 0; t < 20000; ++t) { line = "";
         for (r = 0; r < 256; ++r) { x = rand(); line = line (x < 0.1 ? "?" : x < 0.55 ? "0" : "1") }
         print line } }' > "$work/tables.txt"

hyperfine --style basic --warmup 20 --runs 500 -N --export-csv "$work/one.csv" \
    /bin/true "$program 01010111"
hyperfine --style basic --warmup 2 --runs 10 --export-csv "$work/batch.csv" \
    "$program - < $work/tables.txt > /dev/null" \
    "$program --pos - < $work/tables.txt > /dev/null"

# Columns of hyperfine's CSV: command,mean,stddev,median,user,system,min,max (seconds).
failed=0
awk -F, 'NR > 1 { printf "%s: mean %.2f ms, median %.2f ms, fastest %.2f ms, CPU %.2f ms\n",
                   $1, $2 * 1000, $4 * 1000, $7 * 1000, ($5 + $6) * 1000 }' "$work/one.csv"
one=$(awk -F, 'NR == 3 { printf "%.2f", $2 * 1000 }' "$work/one.csv")
echo "one table: mean $one ms (target 3 ms)"
awk -v m="$one" 'BEGIN { exit !(m <= 3) }' || failed=1
while IFS=, read -r name mean _; do
    ms=$(awk -v m="$mean" 'BEGIN { printf "%.0f", m * 1000 }')
    form="sum of products"
    case $name in *--pos*) form="product of sums" ;; esac
    echo "20,000 tables, $form: mean $ms ms (target 1000 ms)"
    [ "$ms" -le 1000 ] || failed=1
done < <(tail -n +2 "$work/batch.csv")
exit "$failed"

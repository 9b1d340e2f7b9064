#!/bin/sh
# Runs every benchmark of a release build, then prints the summary table.
#   run.sh [BUILD-DIR]   (build/release by default)
set -eu
cd "$(dirname "$0")/.."

build=${1:-build/release}
bench=$build/bench
results=$bench/results.tsv
: > "$results"

for program in bench_core bench_plan bench_zlibtool bench_cli bench_merge bench_sound bench_process bench_window bench_journal bench_table bench_merge_window bench_sound_dialog; do
    echo "== $program"
    QT_QPA_PLATFORM=offscreen "$bench/$program" --results="$results"
done
echo "== whole processes"
sh bench/whole_process.sh "$build" "$results"

echo
echo "Measured on $(nproc) logical CPUs, $(grep -m1 'model name' /proc/cpuinfo | sed 's/.*: //')," \
     "$(uname -sr), $(date -u '+%Y-%m-%d %H:%M UTC')."
echo "Ratios are figure/floor, both measured in this run; a goal is the largest ratio that meets it."
echo
"$bench/bench_summary" "$results"

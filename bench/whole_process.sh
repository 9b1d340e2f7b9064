#!/bin/sh
# The figures that need whole processes: the compression tool run as the
# editor runs it, against a process that does only zlib's one-shot call on
# the same bytes. Appends rows in the format of bench/ResultRow.h.
#   whole_process.sh BUILD-DIR RESULTS-FILE
set -eu

build=$1
results=$2
bench=$build/bench
tool=$build/tools/zlibtool/zlibtool
work=$(mktemp -d "${TMPDIR:-/tmp}/quillmoor-bench-XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# The tool within 1.2 times its floor: zlib's one-shot call plus starting a
# process, which the floor process pays as well.
tool_goal=1.2
quick_runs="--warmup 3 --min-runs 30"
# Compressing the largest table at the best level takes seconds a run.
slow_runs="--runs 3"

# row FIGURE FLOOR UNIT FIGURE-VALUE FLOOR-VALUE GOAL
row() {
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" "$6" >> "$results"
}

# The median of the Nth command of the last hyperfine run (its CSV columns:
# command, mean, stddev, median, ...).
median() {
    awk -F, -v n="$1" 'NR == n + 1 { print $4 }' "$work/times.csv"
}

# compare_times FIGURE FLOOR GOAL RUN-OPTIONS OUTPUT FIGURE-COMMAND FLOOR-COMMAND
# OUTPUT is removed before each run, as the editor's work folder holds no
# old output when the tool starts. Commands are split into words by
# hyperfine itself, never by a shell.
compare_times() {
    # shellcheck disable=SC2086 # the run options are several words
    hyperfine -N --style basic $4 --prepare "rm -f '$5'" --export-csv "$work/times.csv" \
        "$6" "$7" < /dev/null
    row "$1" "$2" s "$(median 1)" "$(median 2)" "$3"
}

"$bench/bench_fixture" --sizes > "$work/sizes"
while read -r count label; do
    table=$work/table-$count
    "$bench/bench_fixture" "$count" "$table"
    runs=$quick_runs
    if [ "$count" -ge 1000000 ]; then runs=$slow_runs; fi
    # Compressing first leaves table.zlib, the input of the expansion.
    compare_times "zlibtool FILE (process), $label records" \
        "one-shot compress2 level 9 (process), $label records" "$tool_goal" "$runs" \
        "$table.zlib" "'$tool' '$table'" "'$bench/bench_oneshot' '$table'"
    "$tool" "$table"
    compare_times "zlibtool FILE -d (process), $label records" \
        "one-shot uncompress (process), $label records" "$tool_goal" "$quick_runs" \
        "$table.zlib.unzlib" "'$tool' '$table.zlib' -d" "'$bench/bench_oneshot' '$table.zlib' -d"
done < "$work/sizes"

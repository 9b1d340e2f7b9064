#!/bin/sh
# The figures that need whole processes, appended as rows in the format of
# bench/ResultRow.h:
# - the compression tool run as the editor runs it, against a process that
#   does only zlib's one-shot call on the same bytes;
# - the editor's start-up to its window's first paint against a Qt program
#   whose window of the same size shows a bold label and a list of names in
#   the editor's fonts, and against one showing an empty window; its peak
#   memory with the largest table open (alone, after edits, after an
#   import) above the empty window. The programs run unchanged, offscreen,
#   with a preloaded hook (FirstPaintHook) that ends them at that point.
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
# Start-up within 1.2 times a window that shows text as the editor's does,
# and for reference within 2.5 times one that draws nothing (fonts and
# fontconfig alone take about half of it).
startup_goal=1.2
bare_startup_goal=2.5
# Peak memory above the bare window within one and a half times the file:
# the table itself and the views' indexes.
memory_goal=1.5
memory_edits=1000
imported_rows=32767
quick_runs="--warmup 3 --min-runs 30"
# Compressing the largest table at the best level takes seconds a run.
slow_runs="--runs 3"
# hyperfine runs all of one command before the other, so a change in the
# machine's load between the two tilts their ratio: quick pairs are measured
# in several rounds, and each figure is the median of its rounds' medians.
quick_rounds=5

# row FIGURE FLOOR UNIT FIGURE-VALUE FLOOR-VALUE GOAL
row() {
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" "$6" >> "$results"
}

# The median of the Nth command of a hyperfine run's CSV file (its columns:
# command, mean, stddev, median, ...).
median() {
    awk -F, -v n="$1" 'NR == n + 1 { print $4 }' "$2"
}

# The median of the numbers on standard input, one a line.
median_of() {
    sort -g | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}

# compare_times FIGURE FLOOR GOAL RUN-OPTIONS PREPARE FIGURE-COMMAND FLOOR-COMMAND [ROUNDS]
# PREPARE runs before each run: it removes the tool's output, as the
# editor's work folder holds no old output when the tool starts, and what a
# started editor left in its work folder, as a closed one leaves nothing.
# Commands are split into words by hyperfine itself, never by a shell.
compare_times() {
    : > "$work/figures"
    : > "$work/floors"
    round=0
    while [ "$round" -lt "${8:-1}" ]; do
        round=$((round + 1))
        # shellcheck disable=SC2086 # the run options are several words
        hyperfine -N --style basic $4 --prepare "$5" --export-csv "$work/times.csv" \
            "$6" "$7" < /dev/null
        median 1 "$work/times.csv" >> "$work/figures"
        median 2 "$work/times.csv" >> "$work/floors"
    done
    row "$1" "$2" s "$(median_of < "$work/figures")" "$(median_of < "$work/floors")" "$3"
}

"$bench/bench_fixture" --sizes > "$work/sizes"
while read -r count label; do
    table=$work/table-$count
    "$bench/bench_fixture" "$count" "$table"
    runs=$quick_runs
    if [ "$count" -ge 1000000 ]; then runs=$slow_runs; fi
    # Rounds only where a run takes milliseconds: compressing at the best
    # level takes a third of a second from the middle size on.
    compress_rounds=1
    expand_rounds=1
    if [ "$count" -le 2000 ]; then compress_rounds=$quick_rounds; fi
    if [ "$count" -lt 1000000 ]; then expand_rounds=$quick_rounds; fi
    # Compressing first leaves table.zlib, the input of the expansion.
    compare_times "zlibtool FILE (process), $label records" \
        "one-shot compress2 level 9 (process), $label records" "$tool_goal" "$runs" \
        "rm -f '$table.zlib'" "'$tool' '$table'" "'$bench/bench_oneshot' '$table'" "$compress_rounds"
    "$tool" "$table"
    compare_times "zlibtool FILE -d (process), $label records" \
        "one-shot uncompress (process), $label records" "$tool_goal" "$quick_runs" \
        "rm -f '$table.zlib.unzlib'" "'$tool' '$table.zlib' -d" "'$bench/bench_oneshot' '$table.zlib' -d" \
        "$expand_rounds"
done < "$work/sizes"

# The editor as installed, with its tool, work folder and team list.
program=$work/program
cmake --install "$build" --prefix "$program" > /dev/null
hook=$(cd "$bench" && pwd)/libbench_first_paint.so
export QT_QPA_PLATFORM=offscreen
# The editor's settings and journals in folders of the run's own: a run the
# hook ends leaves its journal behind, which the next start would offer.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"

size=$(env LD_PRELOAD="$hook" QUILLMOOR_BENCH_REPORT_SIZE=1 "$program/quillmoor" 2> /dev/null)
width=${size%x*}
height=${size#*x}
compare_times "quillmoor, start to first paint (process)" \
    "window ${width}x$height of a bold label and 332 names in the form's font, start to first paint (process)" \
    "$startup_goal" "$quick_runs" "find '$program/zlib/temp' -mindepth 1 -delete" \
    "env 'LD_PRELOAD=$hook' '$program/quillmoor'" \
    "env 'LD_PRELOAD=$hook' '$bench/bench_text_window' $width $height" "$quick_rounds"
# For reference: against a window that draws nothing.
compare_times "quillmoor, start to first paint (process)" \
    "bare Qt window ${width}x$height, start to first paint (process)" "$bare_startup_goal" \
    "$quick_runs" "find '$program/zlib/temp' -mindepth 1 -delete" \
    "env 'LD_PRELOAD=$hook' '$program/quillmoor'" \
    "env 'LD_PRELOAD=$hook' '$bench/bench_bare_window' $width $height" "$quick_rounds"

# peak_kib COMMAND...: the median peak resident set of three runs, in KiB.
# The work folder is emptied before each, as the hook skips the editor's
# own clean-up on closing.
peak_kib() {
    : > "$work/peaks"
    for _ in 1 2 3; do
        find "$program/zlib/temp" -type f -exec rm -f {} +
        find "$XDG_DATA_HOME" -mindepth 1 -delete
        if ! /usr/bin/time -f %M -o "$work/peak" "$@" > /dev/null 2> "$work/peak-errors"; then
            echo "peak memory run failed: $*" >&2
            cat "$work/peak-errors" >&2
            return 1
        fi
        tail -n 1 "$work/peak" >> "$work/peaks"
    done
    sort -n "$work/peaks" | sed -n 2p
}

largest=$(tail -n 1 "$work/sizes")
count=${largest%% *}
label=${largest#* }
table=$work/table-$count
bare_kib=$(peak_kib env LD_PRELOAD="$hook" "$bench/bench_bare_window" "$width" "$height")
open_kib=$(peak_kib env LD_PRELOAD="$hook" QUILLMOOR_BENCH_OPEN="$table.zlib" "$program/quillmoor")
expanded=$(wc -c < "$table" | tr -d ' ')
row "quillmoor peak memory above the bare window, $label records open (process)" \
    "expanded file, $label records" B "$(( (open_kib - bare_kib) * 1024 ))" "$expanded" "$memory_goal"
edited_kib=$(peak_kib env LD_PRELOAD="$hook" QUILLMOOR_BENCH_OPEN="$table.zlib" \
    QUILLMOOR_BENCH_EDITS="$memory_edits" "$program/quillmoor")
row "quillmoor peak memory above the bare window, $label records open, $memory_edits edits (process)" \
    "expanded file, $label records" B "$(( (edited_kib - bare_kib) * 1024 ))" "$expanded" "$memory_goal"
"$bench/bench_fixture" --csv "$imported_rows" "$work/import.csv"
imported_kib=$(peak_kib env LD_PRELOAD="$hook" QUILLMOOR_BENCH_OPEN="$table.zlib" \
    QUILLMOOR_BENCH_IMPORT="$work/import.csv" "$program/quillmoor")
row "quillmoor peak memory above the bare window, $label records open, import of 32,767 rows (process)" \
    "expanded file, $label records" B "$(( (imported_kib - bare_kib) * 1024 ))" "$expanded" "$memory_goal"

#!/bin/sh
# Runs every fuzz target at once for a fixed time and fails when any of them
# finds a crash, a sanitizer report, a leak, a broken property, a time-out or
# an allocation past its limit. Before fuzzing, each target replays its whole
# seed corpus and its saved regression inputs (tests/fuzz/regressions/TARGET)
# at full size.
#
# Usage: run_fuzzers.sh BUILD_DIR SECONDS
#   BUILD_DIR  the fuzz build (build/fuzz)
#   SECONDS    fuzzing time of each target
#   FUZZ_JOBS  worker processes per target (default 1)
#   FUZZ_TARGETS  the targets to run (default all of them)
#
# Seeds are written anew on each run; what the fuzzers find is kept in
# BUILD_DIR/fuzz-runs/TARGET/corpus, so later runs start from it. Logs and
# any crashing input are in BUILD_DIR/fuzz-runs/TARGET/.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR SECONDS" >&2
    exit 2
fi
build=$1
seconds=$2
jobs=${FUZZ_JOBS:-1}
here=$(cd "$(dirname "$0")" && pwd)
bin=$build/tests/fuzz
runs=$build/fuzz-runs

targets=${FUZZ_TARGETS:-relink_file team_list expander button_settings adx_decode cli_inputs journal csv_import program_settings}

# Largest input each target is fuzzed with. The expander's stays small so
# that fuzzing does not spend its time on 64 MiB outputs; its seeds at the
# limit are replayed at full size instead.
max_len() {
    case $1 in
        team_list | button_settings) echo 8192 ;;
        adx_decode) echo 16384 ;;
        *) echo 4096 ;;
    esac
}

# Memory limits, in MiB. The expander may never allocate more than its 64 MiB
# ceiling on expanded data; the one extra MiB is the round trip's compressor,
# whose output buffer is zlib's bound for 64 MiB (a few KiB more).
limits() {
    case $1 in
        expander) echo "-malloc_limit_mb=65 -rss_limit_mb=768" ;;
        button_settings) echo "-rss_limit_mb=1024" ;;
        *) echo "-rss_limit_mb=768" ;;
    esac
}

common="-timeout=20 -print_final_stats=1"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"
export LSAN_OPTIONS="suppressions=$here/../lsan.supp:print_suppressions=0"
# The relink loader goes through real files: in memory they cost a third.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

rm -rf "$runs/seeds"
"$bin/fuzz_seeds" "$runs/seeds"

run_target() {
    target=$1
    out=$runs/$target
    mkdir -p "$out/corpus" "$out/artifacts"
    rm -f "$out"/artifacts/* "$out/replay.log" "$out/fuzz.log" "$out/peak_rss_kib"
    inputs=$runs/seeds/$target
    if [ -d "$here/regressions/$target" ]; then
        inputs="$inputs $here/regressions/$target"
    fi
    # shellcheck disable=SC2046,SC2086
    "$bin/fuzz_$target" $(limits "$target") $common -runs=0 \
        -artifact_prefix="$out/artifacts/" $inputs >"$out/replay.log" 2>&1 || return 1
    fork=""
    if [ "$jobs" -gt 1 ]; then
        # Fork mode goes on past an OOM or a time-out by default and ends
        # with status 0: every fault must end the run instead.
        fork="-fork=$jobs -ignore_ooms=0 -ignore_timeouts=0 -ignore_crashes=0"
    fi
    # The peak footprint of any one fuzzing process, where GNU time is there.
    timer=""
    if [ -x /usr/bin/time ]; then
        timer="/usr/bin/time -f %M -o $out/peak_rss_kib"
    fi
    # shellcheck disable=SC2046,SC2086
    $timer "$bin/fuzz_$target" $(limits "$target") $common $fork -max_len="$(max_len "$target")" \
        -max_total_time="$seconds" -artifact_prefix="$out/artifacts/" \
        "$out/corpus" $inputs >"$out/fuzz.log" 2>&1 || return 1
    # Whatever the status says: a fault counted in the final statistics or
    # an input saved as an artifact is a failure.
    faults=$(sed -n 's/.*oom\/timeout\/crash: \([0-9]*\)\/\([0-9]*\)\/\([0-9]*\).*/\1 \2 \3/p' "$out/fuzz.log" | tail -n 1)
    for count in $faults; do
        [ "$count" -eq 0 ] || return 1
    done
    for artifact in "$out"/artifacts/*; do
        [ -f "$artifact" ] && return 1
    done
    return 0
}

echo "fuzzing $targets for ${seconds} s each, ${jobs} worker(s) per target"
pids=""
for target in $targets; do
    if [ ! -x "$bin/fuzz_$target" ]; then
        echo "fuzz: $bin/fuzz_$target is not built" >&2
        exit 1
    fi
    run_target "$target" &
    pids="$pids $!"
done

failed=0
set -- $pids
for target in $targets; do
    pid=$1
    shift
    out=$runs/$target
    if wait "$pid"; then
        status=ok
    else
        status=FAILED
        failed=$((failed + 1))
    fi
    last=$(grep -h '^#[0-9]' "$out/fuzz.log" 2>/dev/null | tail -n 1 || true)
    peak=""
    if [ -s "$out/peak_rss_kib" ]; then
        peak=$(($(tail -n 1 "$out/peak_rss_kib") / 1024))
    fi
    echo "fuzz $target: $status; corpus $(ls "$out/corpus" | wc -l) files; ${peak:+peak RSS ${peak} MiB; }$last"
    if [ "$status" = FAILED ]; then
        log=$out/fuzz.log
        [ -s "$log" ] || log=$out/replay.log
        echo "---- last lines of $log"
        tail -n 40 "$log"
        for artifact in "$out"/artifacts/*; do
            [ -f "$artifact" ] || continue
            echo "---- $artifact ($(wc -c <"$artifact") bytes), as hex:"
            od -An -tx1 -v "$artifact" | head -n 64
        done
    fi
done

if [ "$failed" -ne 0 ]; then
    echo "fuzz: $failed target(s) found a fault"
    exit 1
fi
echo "fuzz: every target ran with no fault"

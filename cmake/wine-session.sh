# Sourced by the Windows scripts: one Wine session for all the programs that
# follow, in WINEPREFIX. The prefix is made, to its end, before the first
# program runs; a persistent server and a program that holds the session
# open keep Wine's services and desktop up from then on, so that no test
# starts them (see cmake/wine-keeper.c). The caller stops the session with wine_session_end.
#
#   wine_session_begin BUILD_DIR   (WINEPREFIX set by the caller)

wine_session_begin() {
    session_dir=$1
    export WINEDEBUG=-all
    mkdir -p "$session_dir"
    # wineboot returns before the programs that set a new prefix up have
    # ended; the server ends after them, and only then is the prefix whole.
    wineboot --init >"$session_dir/wineboot.log" 2>&1 </dev/null || {
        cat "$session_dir/wineboot.log"
        return 1
    }
    wineserver -w
    wineserver -p 2>/dev/null || true
    keeper="$session_dir/wine-keeper.exe"
    if [ ! -f "$keeper" ] || [ cmake/wine-keeper.c -nt "$keeper" ]; then
        x86_64-w64-mingw32-gcc -O2 -o "$keeper" cmake/wine-keeper.c
    fi
    rm -f "$session_dir/wine-keeper.log"
    # setsid: the keeper and the services it brings up belong to no
    # terminal or job of the caller's.
    setsid wine "$keeper" </dev/null >"$session_dir/wine-keeper.log" 2>&1 &
    tries=0
    until grep -q ready "$session_dir/wine-keeper.log" 2>/dev/null; do
        tries=$((tries + 1))
        if [ "$tries" -gt 600 ]; then
            echo "The Wine session did not come up in 60 s:" >&2
            cat "$session_dir/wine-keeper.log" >&2
            return 1
        fi
        sleep 0.1
    done
}

wine_session_end() {
    wineserver -k 2>/dev/null || true
}

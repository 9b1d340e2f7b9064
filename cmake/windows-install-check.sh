#!/bin/sh
# Checks the Windows installer as a user meets it, under Wine in a fresh
# prefix on a virtual display (Xvfb): a silent install (/S) under Program
# Files with its Start-menu entry and its "Open with" entry for .bin; the
# installed editor started with a copy of the sample, ENGLAND picked by
# typing into the search box, its second-name sound typed over with the
# keyboard, Save (Ctrl+S), Quit (Ctrl+Q); the saved file must be byte for
# byte what the installed quillmoor-cli makes of the same change. Then a
# silent uninstall, which must leave nothing behind.
#
#   sh cmake/windows-install-check.sh [SCREENSHOT.png]
#
# With SCREENSHOT, the editor's window is saved there with the team picked.
set -eu
cd "$(dirname "$0")/.."
root=$(pwd)
screenshot=${1:-}
installer=$(ls "$root"/build/quillmoor-*-win64.exe)
work="$root/build/windows-install"

fail() { echo "installed Windows editor: $*" >&2; exit 1; }
windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }
# Waits up to 30 s for CONDITION (a shell command) to hold.
await() {
    tries=0
    until eval "$1"; do
        tries=$((tries + 1))
        [ "$tries" -le 300 ] || return 1
        sleep 0.1
    done
}
winpath() { echo "Z:$1" | tr / '\\'; }

rm -rf "$work"
mkdir -p "$work/user"
# The X server takes the first free display and says which: two checks
# on one machine do not meet.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xserver=$!
editor=""
export WINEPREFIX="$work/prefix" WINEDEBUG=-all LC_ALL=C.UTF-8
trap 'kill $editor 2>/dev/null || true; wineserver -k 2>/dev/null || true; kill $xserver 2>/dev/null || true' EXIT
await '[ -s "$work/display" ]' || fail "the X server did not start"
export DISPLAY=":$(cat "$work/display")"
await 'xdotool getmouselocation >/dev/null 2>&1' || fail "the X server did not start"
wineboot --init >"$work/wineboot.log" 2>&1 || { cat "$work/wineboot.log"; fail "no Wine prefix"; }

# Installers make windows even when silent; wineserver -w waits for the end.
wine "$installer" /S
wineserver -w
program="$WINEPREFIX/drive_c/Program Files/Quillmoor"
for file in quillmoor.exe quillmoor-cli.exe zlib/zlibtool.exe cfg/Teams.cfg Qt6Core.dll \
        platforms/qwindows.dll Uninstall.exe; do
    [ -f "$program/$file" ] || fail "the installer put no $file under Program Files\\Quillmoor"
done
[ -d "$program/zlib/temp" ] || fail "no zlib\\temp folder"
find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" -name 'Quillmoor.lnk' | grep -q . \
    || fail "no Start-menu entry"
wine reg query 'HKLM\Software\Classes\Applications\quillmoor.exe\shell\open\command' 2>/dev/null \
    | grep -q 'quillmoor.exe" "%1"' || fail "no Open with entry for .bin files"
echo "installed: $(du -sh "$program" | cut -f 1) under Program Files\\Quillmoor"

# The Start-menu entry and the finish page's "Run Quillmoor" start the
# editor: each must show its window, which Quit then closes.
starts_the_editor() {
    what=$1
    shift
    "$@" >"$work/start.log" 2>&1 &
    await '[ -n "$(windows "^Quillmoor$")" ]' || { cat "$work/start.log" >&2; fail "$what did not start the editor"; }
    xdotool windowfocus --sync "$(windows "^Quillmoor$" | head -n 1)"
    xdotool key ctrl+q
    await '[ -z "$(windows "^Quillmoor$")" ]' || fail "the editor started by $what did not quit"
    wineserver -w
}
shortcut=$(find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" -name 'Quillmoor.lnk' | head -n 1)
starts_the_editor "the Start-menu entry" wine start /wait /unix "$shortcut"
script=$(find "$root/build/windows-package/_CPack_Packages" -name project.nsi | head -n 1)
finish=$(sed -n 's/^ *!define MUI_FINISHPAGE_RUN "\$INSTDIR\\\(.*\)"$/\1/p' "$script" | tr '\\' /)
[ -n "$finish" ] || fail "the installer offers no Run Quillmoor on its finish page"
[ -f "$program/$finish" ] || fail "the finish page's Run Quillmoor names $finish, which is not installed"
starts_the_editor "the finish page's Run Quillmoor" wine "$program/$finish"

# The table's name has letters of no single code page, and beside it lies
# the name the ANSI code page would make of it: the editor must open, show
# and save the one named, and leave the look-alike as it was.
table="Żółć.bin"
lookalike="Zólc.bin"
cp samples/sample_relink.bin "$work/user/$table"
cp samples/sample_relink.bin "$work/user/$lookalike"
cp samples/sample_relink.bin "$work/user/expected.bin"
wine 'C:\Program Files\Quillmoor\quillmoor.exe' "$(winpath "$work/user/$table")" >"$work/editor.log" 2>&1 &
editor=$!
await '[ -n "$(windows "^$table - Quillmoor$")" ]' || fail "the editor showed no window with the table open"
main=$(windows "^$table - Quillmoor$" | head -n 1)
# Without a window manager nothing gives the window the keyboard: xdotool does.
xdotool windowfocus --sync "$main"
# The focus starts in the team list; the search box is next.
xdotool key Tab
xdotool type --delay 20 ENGLAND
sleep 0.5
if [ -n "$screenshot" ]; then
    xwd -id "$main" -silent >"$work/editor.xwd"
    python3 cmake/xwd-to-png.py "$work/editor.xwd" "$screenshot"
fi
# Back past the team list and the other-sounds box to the second-name sound.
xdotool key shift+Tab shift+Tab shift+Tab ctrl+a
xdotool type --delay 20 1234
await '[ -n "$(windows "^$table\\* - Quillmoor$")" ]' || fail "the typing changed nothing"
xdotool key ctrl+s
await '[ -n "$(windows "^$table - Quillmoor$")" ]' || fail "Save did not end"
# Save's message, then Quit.
await '[ -n "$(windows "^Quillmoor$")" ]' || fail "Save showed no message"
xdotool key Return
await '[ -z "$(windows "^Quillmoor$")" ]' || fail "Save's message did not close on Return"
xdotool windowfocus --sync "$main"
xdotool key ctrl+q
await '! kill -0 "$editor" 2>/dev/null' || fail "Ctrl+Q did not end the editor"
editor=""

printf 'id,second_name_sound\n5,1234\n' >"$work/user/patch.csv"
wine 'C:\Program Files\Quillmoor\quillmoor-cli.exe' apply "$(winpath "$work/user/patch.csv")" \
    "$(winpath "$work/user/expected.bin")" >/dev/null
cmp "$work/user/$lookalike" samples/sample_relink.bin || fail "the editor changed $lookalike, not the file named"
cmp "$work/user/$table" "$work/user/expected.bin" \
    || fail "the saved file is not the sample with ENGLAND's second-name sound 1234"
echo "saved $table after a keyboard edit: the bytes are as expected, $lookalike untouched"

wine 'C:\Program Files\Quillmoor\Uninstall.exe' /S
wineserver -w
if [ -e "$program" ]; then
    find "$program" >&2
    fail "the uninstaller left files behind"
fi
wine reg query 'HKLM\Software\Classes\Applications\quillmoor.exe' >/dev/null 2>&1 \
    && fail "the uninstaller left the Open with entry"
if find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" -name 'Quillmoor*' | grep -q .; then
    fail "the uninstaller left the Start-menu entry"
fi
echo "uninstalled: nothing left"

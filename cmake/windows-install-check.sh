#!/bin/sh
# Checks the Windows installer as a user meets it, under Wine in a fresh
# prefix on a virtual display (Xvfb): a silent install (/S) under Program
# Files with its Start-menu entry and its "Open with" entry for .bin; the
# installed editor started with a copy of the sample, ENGLAND picked by
# typing into the search box, its second-name sound typed over with the
# keyboard, Save (Ctrl+S), Quit (Ctrl+Q); the saved file must be byte for
# byte what the installed quillmoor-cli makes of the same change. The
# licence texts in the zip and the folder, the size in Apps & features.
# While the editor runs, neither the uninstaller nor an installer touches a
# file. A silent install into another folder removes the first by its own
# uninstaller; an uninstaller that is not the registered one leaves the
# registration alone. Then the interactive installer, through its pages,
# over that install, and the interactive uninstaller, which asks to close
# the running editor and then leaves nothing behind.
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
# Runs the uninstaller of FOLDER silently in place, for its exit code: its
# _?=FOLDER must stand unquoted, blanks and all, which only a batch file
# gives it under Wine.
uninstall_in_place() {
    printf '@"%s\\Uninstall.exe" /S _?=%s\r\n@exit /b %%errorlevel%%\r\n' "$1" "$1" >"$work/uninstall.bat"
    wine cmd /c "$(winpath "$work/uninstall.bat")"
}

rm -rf "$work"
mkdir -p "$work/user"
# The X server takes the first free display and says which: two checks
# on one machine do not meet. It is never reset, so that it keeps the
# number it took (see tests/accessibility/run-atspi-check.sh).
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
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
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmoor'
wine reg query "$uninstall_key" /v EstimatedSize 2>/dev/null | grep -q 'REG_DWORD' \
    || fail "the uninstall entry has no EstimatedSize"
[ -e "$WINEPREFIX/drive_c/users/Public/Desktop/Quillmoor.lnk" ] && fail "a desktop shortcut nobody ticked"

# The licence page shows the Windows licence, and the zip and the folder carry
# it with the notices of each library shipped and the licences they name.
script=$(find "$root/build/windows-package/_CPack_Packages" -name project.nsi | head -n 1)
licence=$(sed -n 's/^ *!insertmacro MUI_PAGE_LICENSE "\(.*\)"$/\1/p' "$script")
[ -f "$licence" ] || fail "the installer has no licence page"
grep -q 'NOTICES.txt' "$licence" || fail "the licence page does not point to NOTICES.txt"
! grep -q -e '/usr/' -e 'Debian systems' "$licence" || fail "the licence page shows the Linux text"
zip=$(ls "$root"/build/quillmoor-*-win64.zip)
for notice in LICENSE.txt NOTICES.txt licenses/LGPL-3.txt licenses/GPL-3.txt licenses/qt6-base.copyright.txt; do
    [ -f "$program/$notice" ] || fail "no $notice in the install folder"
    unzip -l "$zip" | grep -q "/$notice\$" || fail "no $notice in the zip"
done
# Each DLL of another's that the folder holds, by the start of its name.
for library in Qt6 avcodec avformat avutil swresample zlib1 libstdc++-6 libgcc_s_seh-1 libwinpthread-1; do
    [ -n "$(find "$program" -maxdepth 1 -name "$library*.dll")" ] || continue
    grep -qF "$library" "$program/NOTICES.txt" || fail "NOTICES.txt does not list $library"
done
grep -q 'Qt 6\.[0-9]' "$program/NOTICES.txt" || fail "NOTICES.txt does not name Qt's version"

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
# On in reading order past the IDs, the status and the first sound to the
# second-name sound.
xdotool key Tab Tab Tab Tab ctrl+a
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

# Files the editor has loaded cannot be removed while it runs: the silent
# uninstaller, run in place for its exit code, and a silent installer
# refuse, and every file and the registration stay.
installed_state() {
    (cd "$1" && find . -type f | sort)
    wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep UninstallString
}
before=$(installed_state "$program")
wine 'C:\Program Files\Quillmoor\quillmoor.exe' >"$work/editor.log" 2>&1 &
editor=$!
await '[ -n "$(windows "^Quillmoor$")" ]' || fail "the editor did not start"
status=0
uninstall_in_place 'C:\Program Files\Quillmoor' || status=$?
[ "$status" -eq 2 ] || fail "the uninstaller ended with $status, not 2, while the editor ran"
# (/D= must stand unquoted: a folder without blanks.)
other='C:\Games\QuillmoorB'
other_unix="$WINEPREFIX/drive_c/Games/QuillmoorB"
status=0
wine "$installer" /S "/D=$other" || status=$?
[ "$status" -eq 2 ] || fail "the installer ended with $status, not 2, while the editor ran"
[ "$(installed_state "$program")" = "$before" ] || fail "files or registration changed while the editor ran"
[ -e "$other_unix/quillmoor.exe" ] && fail "the installer installed while the editor ran"
echo "with the editor running: the uninstaller and the installer refuse, nothing changed"
xdotool windowfocus --sync "$(windows "^Quillmoor$" | head -n 1)"
xdotool key ctrl+q
await '! kill -0 "$editor" 2>/dev/null' || fail "Ctrl+Q did not end the editor"
editor=""
wineserver -w

# Installed into another folder, the first install is removed by its own
# uninstaller, folder and all; the registration is the new install's.
wine "$installer" /S "/D=$other"
wineserver -w
[ -e "$program" ] && { find "$program" >&2; fail "the install in Program Files stayed after one into $other"; }
[ -f "$other_unix/quillmoor.exe" ] || fail "nothing installed into $other"
registered() {
    wine reg query "$uninstall_key" /v UninstallString 2>/dev/null | grep -qF "$1\\Uninstall.exe" &&
        wine reg query 'HKLM\Software\Classes\Applications\quillmoor.exe\shell\open\command' 2>/dev/null \
            | grep -qF "$1\\quillmoor.exe" &&
        find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" -name 'Quillmoor.lnk' | grep -q .
}
registered "$other" || fail "the install into $other is not the registered one"
# An uninstaller left in a folder of its own is not the registered one.
mkdir -p "$work/stale"
cp "$other_unix/Uninstall.exe" "$work/stale/"
uninstall_in_place "$(winpath "$work/stale")" || fail "the stale uninstaller failed"
registered "$other" || fail "an uninstaller that is not the registered one removed the registration"
echo "installed into $other: the first install removed by its uninstaller, a stale uninstaller harmless"

# The interactive installer, back into Program Files: welcome, licence,
# folder, Start-menu folder, components (the desktop shortcut, unticked:
# ticked here with the space bar), install, finish with Run Quillmoor.
wine "$installer" >"$work/setup.log" 2>&1 &
await '[ -n "$(windows "^Quillmoor Setup$")" ]' || fail "the installer showed no window"
setup=$(windows "^Quillmoor Setup$" | head -n 1)
xdotool windowfocus --sync "$setup"
for page in welcome licence folder start-menu; do
    sleep 0.7
    xdotool key Return
done
sleep 0.7
xdotool key space Return
desktop="$WINEPREFIX/drive_c/users/Public/Desktop/Quillmoor.lnk"
await '[ -e "$desktop" ] && [ -f "$program/Uninstall.exe" ]' || fail "the interactive install made no desktop shortcut"
await '[ ! -e "$other_unix" ]' || fail "the interactive install left the install in $other"
sleep 1
xdotool windowfocus --sync "$setup"
xdotool key Return
await '[ -n "$(windows "^Quillmoor$")" ]' || fail "the finish page's Run Quillmoor did not start the editor"
registered 'C:\Program Files\Quillmoor' || fail "the interactive install is not the registered one"
echo "the interactive installer: through its pages, the desktop shortcut ticked, Run Quillmoor"

# The interactive uninstaller while that editor runs: it asks to close it;
# closed, Retry goes on and removes everything.
wine "$program/Uninstall.exe" >"$work/uninstall.log" 2>&1 &
await '[ -n "$(windows "^Quillmoor Uninstall")" ]' || fail "the uninstaller showed no window"
xdotool windowfocus --sync "$(windows "^Quillmoor Uninstall" | head -n 1)"
sleep 0.7
xdotool key Return
await '[ "$(windows "^Quillmoor Uninstall" | wc -l)" -ge 2 ]' || fail "the uninstaller did not ask to close Quillmoor"
[ -f "$program/quillmoor.exe" ] || fail "the uninstaller removed files before Quillmoor was closed"
# Closed as its window's close box does (the question has the keyboard).
wine taskkill /im quillmoor.exe >/dev/null 2>&1
await '[ -z "$(windows "^Quillmoor$")" ]' || fail "the editor did not close"
question=$(windows "^Quillmoor Uninstall" | tail -n 1)
xdotool windowfocus --sync "$question"
xdotool key Return
await '[ ! -e "$program" ]' || { find "$program" >&2; fail "the uninstaller left files behind"; }
# Its last page says it completed; Close ends it.
sleep 1
xdotool windowfocus --sync "$(windows "^Quillmoor Uninstall" | head -n 1)"
xdotool key Return
await '[ -z "$(windows "^Quillmoor Uninstall")" ]' || fail "the uninstaller did not close"
wineserver -w
wine reg query 'HKLM\Software\Classes\Applications\quillmoor.exe' >/dev/null 2>&1 \
    && fail "the uninstaller left the Open with entry"
wine reg query 'HKLM\Software\Classes\.bin\OpenWithList' >/dev/null 2>&1 \
    && fail "the uninstaller left an empty OpenWithList"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left the uninstall entry"
[ -e "$desktop" ] && fail "the uninstaller left the desktop shortcut"
if find "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu" -name 'Quillmoor*' | grep -q .; then
    fail "the uninstaller left the Start-menu entry"
fi
echo "uninstalled after closing Quillmoor when asked: nothing left"

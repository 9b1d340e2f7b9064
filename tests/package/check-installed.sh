#!/bin/sh
# Checks the installed package as a user who is not root meets it: that user
# opens and saves a copy of the sample table in the installed editor (see
# drive-editor.sh), with the work folder in the user's cache, and nothing is
# written under /usr. Run as root from the project's folder on a fresh
# Debian 12 where build/package/quillmoor_0.1.0_amd64.deb (from
# `make package`) is installed:
#   sh tests/package/check-installed.sh
set -eu
here=$(cd "$(dirname "$0")" && pwd)
project=$(cd "$here/../.." && pwd)
user=quillmoor-check

fail() { echo "installed package: $*"; exit 1; }

command -v quillmoor >/dev/null || fail "quillmoor is not on the PATH"
[ "$(readlink -f "$(command -v quillmoor)")" = /usr/lib/quillmoor/quillmoor ] \
    || fail "quillmoor does not lead to /usr/lib/quillmoor/quillmoor"

# The check's own tools: an X server without a screen, and a way to type.
if ! command -v Xvfb >/dev/null || ! command -v xdotool >/dev/null; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends xvfb xdotool \
        >/tmp/check-tools.log 2>&1 || { cat /tmp/check-tools.log; fail "cannot install xvfb and xdotool"; }
fi

id "$user" >/dev/null 2>&1 || useradd -m "$user"
home=$(getent passwd "$user" | cut -d: -f6)
install -o "$user" -m 644 "$project/samples/sample_relink.bin" "$home/relink.bin"
# The project may sit in root's home, where the user cannot read.
install -o "$user" -m 755 "$here/drive-editor.sh" "$home/drive-editor.sh"
runuser -u "$user" -- test ! -w /usr/lib/quillmoor || fail "$user can write the program's folder"

listing() { find /usr -xdev -printf '%p %y %m %U %s %T@ %C@\n' | sort; }
listing >/tmp/usr-before.txt
status=0
runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 \
    sh "$home/drive-editor.sh" "$home/relink.bin" >/tmp/drive.log 2>&1 || status=$?
cat /tmp/drive.log
listing >/tmp/usr-after.txt
if ! diff /tmp/usr-before.txt /tmp/usr-after.txt; then
    fail "something was written under /usr"
fi
if [ "$status" -ne 0 ]; then
    echo "the editor's output:"
    cat "$home/editor.log" || true
    fail "as $user: $(tail -n 1 /tmp/drive.log)"
fi
echo "installed package: opened and saved as $user, work folder in ~/.cache, nothing written under /usr"

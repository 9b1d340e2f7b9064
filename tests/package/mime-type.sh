#!/bin/sh
# Usage: mime-type.sh PROJECT_FOLDER
# The package's MIME type and desktop entry, put into a private data folder
# as the package's install puts them into /usr/share, as a desktop's own
# tools see them (gio, and xdg-mime where it is installed): a compressed
# relink table is one by its header, whatever its name, and opens in
# Quillmoor; a bare zlib stream, random bytes or another format named .bin
# are not relink tables. Exits 77 (skipped) when the tools are missing.
set -eu
project=${1:?usage: mime-type.sh PROJECT_FOLDER}
ours=application/x-quillmoor-relink

for tool in update-mime-database update-desktop-database gio; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (shared-mime-info, desktop-file-utils, libglib2.0-bin)"
        exit 77
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config"
export XDG_CACHE_HOME="$work/cache" XDG_DATA_DIRS=/usr/local/share:/usr/share
export GIO_USE_VFS=local LC_ALL=C.UTF-8
mkdir -p "$HOME" "$XDG_DATA_HOME/mime/packages" "$XDG_DATA_HOME/applications" "$work/bin" "$work/files"
cp "$project/install/desktop/org.example.quillmoor.mime.xml" "$XDG_DATA_HOME/mime/packages/quillmoor.xml"
cp "$project/install/desktop/org.example.quillmoor.desktop" "$XDG_DATA_HOME/applications/"
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"
# GIO offers only entries whose program is on the PATH; this one never runs.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/quillmoor"
chmod +x "$work/bin/quillmoor"
export PATH="$work/bin:$PATH"

files="$work/files"
cp "$project/samples/sample_relink.bin" "$files/relink.bin"
cp "$project/samples/sample_relink.bin" "$files/relink-backup.dat"
# The same table as a bare zlib stream: the container without its header.
tail -c +17 "$project/samples/sample_relink.bin" >"$files/bare-zlib.bin"
head -c 4096 /dev/urandom >"$files/firmware.bin"
head -c 65536 /dev/urandom >"$files/disc.bin"
head -c 12 /dev/urandom >"$files/short.bin"
head -c 4096 /dev/zero >"$files/blank.bin"
cp "$project/ui/main/art/icon-16.png" "$files/picture.bin"

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# expect FILE is|not TYPE
expect() {
    name=$1 mode=$2 type=$3
    file="$files/$name"
    seen=$(gio info -a standard::content-type "$file" | sed -n 's/^ *standard::content-type: //p')
    checkType gio "$seen"
    if command -v xdg-mime >/dev/null; then
        # A GNOME desktop's answer; without a desktop xdg-mime asks file(1),
        # which knows no type a package adds.
        checkType xdg-mime "$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$file")"
    fi
}

checkType() {
    if [ "$mode" = is ] && [ "$2" != "$type" ]; then
        fail "$1 calls $name $2, not $type"
    elif [ "$mode" = not ] && [ "$2" = "$type" ]; then
        fail "$1 calls $name $type"
    else
        echo "ok: $1: $name is $2"
    fi
}

expect relink.bin is "$ours"
expect relink-backup.dat is "$ours"
expect bare-zlib.bin not "$ours"
expect firmware.bin not "$ours"
expect disc.bin not "$ours"
expect short.bin not "$ours"
expect blank.bin not "$ours"
expect picture.bin is image/png

default=$(gio mime "$ours" | sed -n 's/^Default application for .*: //p')
if [ "$default" = org.example.quillmoor.desktop ]; then
    echo "ok: $ours opens in org.example.quillmoor.desktop"
else
    fail "$ours opens in '${default:-nothing}', not in org.example.quillmoor.desktop"
fi

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }

#!/bin/sh
# Checks what `make package` made in the build folder $1: the desktop entry
# and the AppStream metainfo by their validators, the .deb by lintian, which
# fails on errors and on any missing hardening, and lists its warnings and
# notes.
set -eu
build=${1:?usage: lint.sh BUILD_FOLDER}
here=$(dirname "$0")
desktop="$here/../../install/desktop"

desktop-file-validate "$desktop"/*.desktop
appstreamcli validate --no-net "$desktop"/*.metainfo.xml
# The MIME type compiles, and by the container's header alone (see
# mime-type.sh for how desktops then tell the files apart).
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mime="$data/mime"
mkdir -p "$mime/packages"
cp "$desktop"/*.mime.xml "$mime/packages/"
XDG_DATA_DIRS="$data" update-mime-database "$mime"
grep -q 'application/x-quillmoor-relink' "$mime/magic"
if grep 'application/x-quillmoor-relink' "$mime/globs2"; then
    echo "the MIME type claims files by name"
    exit 1
fi
report="$build/lintian.txt"
for deb in "$build"/*.deb; do
    status=0
    lintian --fail-on error --display-info "$deb" >"$report" 2>&1 || status=$?
    grep -v '^running with root privileges' "$report" || true
    [ "$status" -eq 0 ] || { echo "lintian found errors in $deb"; exit 1; }
    if grep -q ': hardening-' "$report"; then
        echo "lintian found a binary in $deb built without Debian's hardening"
        exit 1
    fi
done
echo "package checks passed"

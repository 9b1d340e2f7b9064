#!/bin/sh
# Fetches and unpacks Debian's source package PACKAGE at VERSION (the one the
# installed binary packages were built from) into WORKDIR, with Debian's
# patches applied, and prints the unpacked folder on its last line.
#
#   sh scripts/debian-source.sh PACKAGE VERSION WORKDIR
#
# apt gets a private configuration for this: a list of deb-src lines made
# from the machine's own Debian deb lines, its own lists and package cache
# under WORKDIR/apt. The machine's sources, lists and caches stay as they are.
set -eu
[ $# -eq 3 ] || { echo "usage: $0 PACKAGE VERSION WORKDIR" >&2; exit 2; }
package=$1
version=$2
work=$3

upstream=${version#*:}
upstream=${upstream%-*}
dir="$work/$package-$upstream"
stamp="$dir/.quillmoor-source"

if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$package $version" ]; then
    echo "$dir"
    exit 0
fi

apt="$work/apt"
mkdir -p "$apt/lists/partial" "$apt/cache/archives/partial"
# One fetch at a time shares the private lists.
exec 8>"$apt/.lock"
flock 8
# Every suite and component the machine takes Debian's binary packages from,
# as deb-src lines; the archive keys apt already trusts sign them too.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
        'Created-By: Packages' 'Origin: Debian' |
    sort -u | sed -n 's/^\([^ ][^ ]*\) \([^ ][^ ]*\) \([^ ][^ ]*\)$/deb-src \1 \2 \3/p' \
    >"$apt/sources.list.new"
if [ ! -s "$apt/sources.list.new" ]; then
    echo "No Debian deb lines in apt's configuration to derive deb-src lines from." >&2
    exit 1
fi
mv "$apt/sources.list.new" "$apt/sources.list"

set -- -o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts=- \
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" \
    -o APT::Get::Only-Source=true -q
apt-get "$@" update >&2
rm -rf "$dir" "$work/download"
mkdir -p "$work/download"
# Downloading as the user who runs this; root's apt would hand the download
# to its sandbox user, who may not write here.
(cd "$work/download" && apt-get "$@" -o APT::Sandbox::User="$(id -un)" \
    --download-only source "$package=$version" >&2)
dsc=$(ls "$work/download/${package}_"*.dsc)
dpkg-source --no-check --no-copy -x "$dsc" "$dir" >&2
rm -rf "$work/download"
echo "$package $version" >"$stamp"
echo "$dir"

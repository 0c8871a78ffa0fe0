#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: check-reproducible.sh SOURCE_DIR BUILD_DIR FILE...
# What would make two clones of one commit build different bytes, looked for in the built files
# (before stripping, so debug information counts: the build ID is a hash over it):
#   - the absolute source or build folder, which differs between clones, or any folder outside
#     /usr that debug information names (a compiler cache may bring another tree's objects)
#   - the modification time of a file the resources hold, which is the time of the checkout
set -u
source=$1 build=$2
shift 2
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Resource files, as their .qrc lists them, and their times in milliseconds as rcc would write
# them (64 bits, big-endian), as a grep -P pattern.
times=$(mktemp)
trap 'rm -f "$times"' EXIT
find "$source" -name '*.qrc' ! -path "$build/*" | while read -r qrc; do
    dir=$(dirname "$qrc")
    sed -n 's|.*<file[^>]*>\(.*\)</file>.*|\1|p' "$qrc" | while read -r file; do
        ms=$(stat -c '%.3Y' "$dir/$file" | tr -d '.')
        printf '%s %s\n' "$(printf '%016x' "$ms" | sed 's/../\\x&/g')" "$dir/$file"
    done
done >"$times"
[ -s "$times" ] || echo "note: no resource files found"

for f in "$@"; do
    [ -f "$f" ] || { fail "$f does not exist"; continue; }
    for dir in "$source" "$build"; do
        LC_ALL=C grep -q -a -F "$dir" "$f" && fail "$f holds the folder $dir"
    done
    readelf -W -p .debug_line_str -p .debug_str "$f" 2>/dev/null |
        sed -n 's/^ *\[ *[0-9a-f]*\]  *//p' | grep '^/' | grep -v '^/usr/' | sort -u |
        while read -r dir; do
            echo "FAIL: $f names the folder $dir in its debug information"
        done | grep . && failures=$((failures + 1))
    while read -r pattern file; do
        LC_ALL=C grep -q -a -P "$pattern" "$f" && fail "$f holds the modification time of $file"
    done <"$times"
done
[ "$failures" -eq 0 ] && echo "$# files hold no build folder and no checkout time"
[ "$failures" -eq 0 ]

#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: check-spdx-folders.sh CHECK_SPDX
# The license check on a small tree: a build folder of any name (Debian's obj-<triplet>/) is
# skipped, with git and without, while a new source file without the line still fails.
set -u
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

make_tree() {
    mkdir -p "$1/src" "$1/obj-x86_64-linux-gnu/src"
    printf '// SPDX-License-Identifier: MIT\nint a;\n' >"$1/src/a.cpp"
    : >"$1/obj-x86_64-linux-gnu/CMakeCache.txt"
    printf 'int generated;\n' >"$1/obj-x86_64-linux-gnu/src/moc_a.cpp"
}

make_tree "$tmp/plain"
make_tree "$tmp/git"
git -C "$tmp/git" init -q && git -C "$tmp/git" add src/a.cpp

for tree in plain git; do
    sh "$check" "$tmp/$tree" || fail "$tree: a build folder's generated file was checked"
    printf 'int b;\n' >"$tmp/$tree/src/b.cpp"
    out=$(sh "$check" "$tmp/$tree") && fail "$tree: a new file without the line passed"
    case "$out" in *src/b.cpp*) ;; *) fail "$tree: src/b.cpp not named: $out" ;; esac
done
[ "$failures" -eq 0 ] && echo "build folders skipped, sources checked"
[ "$failures" -eq 0 ]

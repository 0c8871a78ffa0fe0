#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: check-plain-recipe.sh CMAKE SOURCE_DIR
# The packager's recipe with CMake's default generator (Unix Makefiles) and Debian's flags
# (build type None, CXXFLAGS and LDFLAGS from dpkg-buildflags): configures a build in a temporary
# folder and makes only its custom commands (the gzipped documents), which must create the
# folders they write into, and checks that the programs' flags fortify.
set -u
cmake=$1 source=$2
command -v make >/dev/null 2>&1 || { echo "SKIP: make is not installed"; exit 77; }
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if command -v dpkg-buildflags >/dev/null 2>&1; then
    CXXFLAGS=$(dpkg-buildflags --get CXXFLAGS) LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
else
    CXXFLAGS="-g -O2 -fstack-protector-strong" LDFLAGS="-Wl,-z,relro"
fi
export CXXFLAGS LDFLAGS
echo "CXXFLAGS=$CXXFLAGS"
if ! env -u CMAKE_GENERATOR "$cmake" -S "$source" -B "$tmp/b" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF >"$tmp/configure.log" 2>&1; then
    cat "$tmp/configure.log"
    echo "FAIL: configure"
    exit 1
fi

targets=$("$cmake" --build "$tmp/b" --target help | sed -n 's/^\.\.\. \(gzip_[A-Za-z0-9_]*\).*/\1/p')
[ -n "$targets" ] || fail "no gzip targets found"
for target in $targets; do
    "$cmake" --build "$tmp/b" --target "$target" >"$tmp/build.log" 2>&1 ||
        { cat "$tmp/build.log"; fail "building $target"; }
done
count=$(find "$tmp/b" -name '*.gz' | wc -l)
echo "$count gzipped documents made"
[ "$count" -gt 0 ] || fail "no gzipped document made"

for program in cli/CMakeFiles/ledcalc-cli.dir app/CMakeFiles/ledcalc.dir; do
    flags=$(grep '^CXX_FLAGS' "$tmp/b/$program/flags.make")
    case "$flags" in *-D_FORTIFY_SOURCE=2*) ;; *) fail "$program not fortified: $flags" ;; esac
    case "$flags" in *"-ffile-prefix-map=$source=."*) ;; *) fail "$program keeps the source path" ;; esac
done
[ "$failures" -eq 0 ] && echo "the plain recipe builds its documents and fortifies"
[ "$failures" -eq 0 ]

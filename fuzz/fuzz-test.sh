#!/bin/sh
# SPDX-License-Identifier: MIT
# The fuzz tests of the test suite (exit 77: skipped).
#   fuzz-test.sh build <fuzz dir> <build dir> <clang++> <cmake> <generator> [launcher]
#       configures and builds the fuzz targets with clang++, calc included
#   fuzz-test.sh run <fuzz target> <seed dir> <work dir> <seconds>
#       fuzzes from the seeds for so many seconds; fails on any crash or sanitizer report
set -eu

build() {
    src=$1 bin=$2 cxx=$3 cmake=$4 generator=$5 launcher=${6:-}
    if [ -z "$cxx" ] || ! [ -x "$cxx" ]; then
        rm -rf "$bin"
        echo "skipped: clang++ is not installed (Debian: clang)"
        exit 77
    fi
    mkdir -p "$bin"
    printf '%s\n' '#include <cstddef>' '#include <cstdint>' \
        'extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *, std::size_t) { return 0; }' \
        >"$bin/probe.cpp"
    if ! "$cxx" -fsanitize=fuzzer,address,undefined "$bin/probe.cpp" -o "$bin/probe" 2>"$bin/probe.log"; then
        cat "$bin/probe.log"
        rm -rf "$bin"
        echo "skipped: clang++ cannot link a fuzzer (Debian: libclang-rt-14-dev)"
        exit 77
    fi
    set -- -S "$src" -B "$bin" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo
    if [ -n "$launcher" ]; then
        set -- "$@" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"
    fi
    "$cmake" "$@"
    "$cmake" --build "$bin"
}

run() {
    fuzzer=$1 seeds=$2 work=$3 seconds=$4
    if ! [ -x "$fuzzer" ]; then
        echo "skipped: $fuzzer was not built"
        exit 77
    fi
    # New inputs go to the first folder, in the build tree; the seeds are only read.
    rm -rf "$work/corpus"
    mkdir -p "$work/corpus"
    export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
    # libFuzzer exits with 77 on a finding by default, which ctest would take for a skip.
    exec "$fuzzer" -max_total_time="$seconds" -error_exitcode=1 -timeout_exitcode=1 \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/" \
        "$work/corpus" "$seeds"
}

mode=$1
shift
case "$mode" in
build) build "$@" ;;
run) run "$@" ;;
*) echo "usage: fuzz-test.sh build|run ..." >&2; exit 2 ;;
esac

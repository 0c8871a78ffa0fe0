#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs libFuzzer targets for longer than the test suite does, one after the other.
#   fuzz/fuzz-for.sh SECONDS [TARGET ...]
# TARGET is a name as in fuzz/CMakeLists.txt (combine, circuit, ...); none: every target, each
# for SECONDS. Builds the targets with clang++ in build-fuzz/ (BUILD_FUZZ to change it), keeps
# what each run found in build-fuzz/corpus/<target>/ for the next run, and writes any finding
# to build-fuzz/findings/<target>/. Exits non-zero when a target found something.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
bin=${BUILD_FUZZ:-$here/../build-fuzz}
seconds=${1:?usage: fuzz-for.sh SECONDS [TARGET ...]}
shift
case "$seconds" in
'' | *[!0-9]*) echo "fuzz-for.sh: SECONDS must be a whole number" >&2; exit 2 ;;
esac
known=$(sed -n 's/^set(fuzzTargets \(.*\))$/\1/p' "$here/CMakeLists.txt")
if [ $# -eq 0 ]; then
    set -- $known
fi
for target; do
    case " $known " in
    *" $target "*) ;;
    *) echo "fuzz-for.sh: no target $target (the targets: $known)" >&2; exit 2 ;;
    esac
done

cmake -S "$here" -B "$bin" -G Ninja -DCMAKE_CXX_COMPILER="${CXX:-clang++}" >/dev/null
cmake --build "$bin" --target $(for target; do printf 'fuzz_%s ' "$target"; done)

failed=""
for target; do
    mkdir -p "$bin/corpus/$target" "$bin/findings/$target"
    echo "== fuzz_$target for $seconds s"
    # New inputs go to the first folder; the seeds are only read.
    if ! UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}" \
        "$bin/fuzz_$target" -max_total_time="$seconds" -error_exitcode=1 -timeout_exitcode=1 \
        -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$bin/findings/$target/" \
        "$bin/corpus/$target" "$here/corpus/$target" 2>"$bin/findings/$target/log"; then
        failed="$failed $target"
    fi
    grep -E '^(stat::number_of_executed_units|stat::average_exec_per_sec|stat::slowest_unit_time_sec|stat::peak_rss_mb|==[0-9]+== ERROR|SUMMARY)' \
        "$bin/findings/$target/log" || true
done
if [ -n "$failed" ]; then
    echo "found something:$failed (see $bin/findings/)" >&2
    exit 1
fi

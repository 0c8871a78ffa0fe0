#!/bin/bash
# SPDX-License-Identifier: MIT
# Two ledcalc-cli binaries side by side on the combination search at its largest default
# question, E192 from 1 ohm to 10 M ohm with four parts, for a dozen targets across the
# decades: the processor time (user and system) of each command, pinned to one processor,
# the best of a few runs, and the ratio new / old.
#   combinebench.sh OLD NEW [runs]
set -eu
old=$1 new=$2 runs=${3:-3}
targets=(0R33 1R2345 4R321 33R3 75 957 4321 12k34 98k7 543k 1M2345 7M77)

scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT

# The processor time the shell's children have used so far, in milliseconds, into $spent. The
# builtin writes to a file, not a pipe: in a subshell it would count that subshell's children.
spent=0
childMilliseconds() {
    times >"$scratch"
    spent=$(awk 'NR == 2 {
        total = 0
        for (i = 1; i <= NF; ++i) { split($i, ms, "m"); total += ms[1] * 60000 + ms[2] * 1000 }
        printf "%d", total }' "$scratch")
}

# The fewest milliseconds of a few runs, into $fastest.
fastest=0
best() {
    local binary=$1 target=$2 before
    fastest=-1
    for ((run = 0; run < runs; ++run)); do
        childMilliseconds
        before=$spent
        taskset -c 0 "$binary" combine -s E192 --parts 4 --time-limit 60 "$target" >/dev/null
        childMilliseconds
        if ((fastest < 0 || spent - before < fastest)); then fastest=$((spent - before)); fi
    done
}

printf '%-8s %8s %8s %6s\n' target "old ms" "new ms" ratio
oldTotal=0 newTotal=0
for target in "${targets[@]}"; do
    best "$old" "$target"
    o=$fastest
    best "$new" "$target"
    n=$fastest
    oldTotal=$((oldTotal + o)) newTotal=$((newTotal + n))
    awk -v t="$target" -v o="$o" -v n="$n" 'BEGIN { printf "%-8s %8d %8d %6.2f\n", t, o, n, o ? n / o : 0 }'
done
awk -v o="$oldTotal" -v n="$newTotal" 'BEGIN { printf "%-8s %8d %8d %6.2f\n", "all", o, n, o ? n / o : 0 }'

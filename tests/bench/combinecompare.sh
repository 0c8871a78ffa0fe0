#!/bin/bash
# SPDX-License-Identifier: MIT
# Two ledcalc-cli binaries asked the same combination questions: every series, targets across
# the decades, two to four parts, series and parallel mixes, stock files, powers and JSON. Prints
# each question whose output differs and the count of questions; fails on any difference.
#   combinecompare.sh OLD NEW [work dir]
set -eu
old=$1 new=$2
work=${3:-$(mktemp -d)}
mkdir -p "$work"

targets=(0R1 0R33 1 1R2345 4R321 9R99 10 12R5 33R3 47 75 99R9 100 123 220 333 957 1k
    1234R5 2k2 4321 6k8 9k999 10k 12k34 33k3 47k 98k7 100k 330k 543k 1M 1M2345 4M7 7M77
    10M 33M 1G 1T)
# Stocks: a few values far apart, values close together, repeats and comments.
printf '%s\n' 10 22 47 100 '# spare' 220 470 1k 2k2 4k7 10k 22k 47k 100k >"$work/stock-e6"
printf '%s\n' 100 100R1 100R2 101 101R1 99R9 99R8 1k 1k001 1k002 >"$work/stock-close"
printf '%s\n' 0R47 1R5 3R3 68 680 6k8 68k 680k 6M8 '  120  # used' 120 >"$work/stock-wide"

questions=()
for series in E1 E3 E6 E12 E24 E48 E96; do
    for target in "${targets[@]}"; do
        for parts in 2 3 4; do
            questions+=("-s $series --parts $parts $target")
        done
    done
done
# E192: four parts is the slow case, so every other target, and the ranges' ends around them.
for ((i = 0; i < ${#targets[@]}; i += 2)); do
    questions+=("-s E192 --parts 4 ${targets[i]}")
    questions+=("-s E192 --parts 3 --top 7 ${targets[i + 1]:-1}")
done
for target in 1R2345 957 12k34 7M77; do
    questions+=("-s E192 --parts 4 --min 1 --max 10G $target")
    questions+=("-s E192 --parts 4 --min 100 --max 100k --top 20 $target")
    questions+=("-s E96 --parts 4 --json -i 20 $target")
    questions+=("-s E24 --parts 4 --voltage 12 --tolerance 1 $target")
done
for stock in stock-e6 stock-close stock-wide; do
    for target in 0R33 4R321 75 100R05 957 1234R5 33k3 1M2345; do
        for parts in 2 3 4; do
            questions+=("--stock $work/$stock --parts $parts --top 5 $target")
        done
    done
done

differ=0
for question in "${questions[@]}"; do
    # shellcheck disable=SC2086
    "$old" combine --time-limit 3600 $question >"$work/old" 2>&1 || true
    # shellcheck disable=SC2086
    "$new" combine --time-limit 3600 $question >"$work/new" 2>&1 || true
    if ! cmp -s "$work/old" "$work/new"; then
        echo "differs: combine $question"
        differ=$((differ + 1))
    fi
done
echo "${#questions[@]} questions, $differ differ"
[ "$differ" -eq 0 ]

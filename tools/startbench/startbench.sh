#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Compares ledcalc's start with an empty window of the same size on one virtual display, and
# with that window showing one line of text ("label": the part of the cost any text brings);
# beside them the planner window's start (`ledcalc --planner`), against the calculator's.
#   tools/startbench/startbench.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
# The programs start in turn (forward, then backward, after two warm-up starts each). Each start is
# timed by startprobe from exec to the window's first full paint (and to its mapping), with
# the peak resident memory up to that moment and the CPU time it used. Prints medians,
# spread (min-max) and the ratios of the medians.
set -euo pipefail

build=${1:-build}
runs=${2:-15}
probe="$build/tools/startbench/startprobe"
bare="$build/tools/startbench/barewindow"
app="$build/app/ledcalc"
for f in "$probe" "$bare" "$app"; do
    [ -x "$f" ] || { echo "missing $f: build the targets ledcalc, barewindow and startprobe" >&2; exit 2; }
done

workdir=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display number and writes it once it accepts clients. -noreset: by default
# it resets when its last client leaves, and a start that connects during the reset fails.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$workdir/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 200); do [ -s "$workdir/display" ] && break; sleep 0.05; done
[ -s "$workdir/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$workdir/display")"

# The same environment for both; the user's locale and settings stay as they are.
[ -n "${XDG_RUNTIME_DIR:-}" ] || { export XDG_RUNTIME_DIR="$workdir/runtime"; mkdir -m 700 "$XDG_RUNTIME_DIR"; }
measure() { # name program [argument]
    "$probe" --timeout 30 "${@:2}" >>"$workdir/$1" 2>>"$workdir/errors" || {
        echo "start of ${*:2} failed:" >&2
        cat "$workdir/errors" >&2
        exit 1
    }
}

for _ in 1 2; do
    measure warmup "$bare"
    measure warmup "$bare" --label
    measure warmup "$app"
    measure warmup "$app" --planner
done
for i in $(seq "$runs"); do
    if ((i % 2)); then
        measure bare "$bare"
        measure label "$bare" --label
        measure ledcalc "$app"
        measure planner "$app" --planner
    else
        measure planner "$app" --planner
        measure ledcalc "$app"
        measure label "$bare" --label
        measure bare "$bare"
    fi
done

# median, min and max of one column
stats() { # file column
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
        END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%s %s %s\n", m, v[1], v[NR] }'
}

printf 'Start-up on %s, %d runs each (median, min-max)\n' "$DISPLAY" "$runs"
printf '%-13s%24s%24s%24s%24s\n' "" "exec->mapped ms" "exec->painted ms" "peak RSS MiB" "CPU ms"
declare -A median
for name in bare label ledcalc planner; do
    line=$(printf '%-13s' "$name")
    for col in 1 2 3 4; do
        read -r m lo hi < <(stats "$workdir/$name" "$col")
        median[$name$col]=$m
        if ((col == 3)); then
            m=$(awk -v k="$m" 'BEGIN { printf "%.1f", k / 1024 }')
            lo=$(awk -v k="$lo" 'BEGIN { printf "%.1f", k / 1024 }')
            hi=$(awk -v k="$hi" 'BEGIN { printf "%.1f", k / 1024 }')
        fi
        line+=$(printf '%24s' "$m ($lo-$hi)")
    done
    echo "$line"
done
for pair in ledcalc/bare ledcalc/label planner/ledcalc; do
    line=$(printf '%-16s' "$pair")
    for col in 1 2 3 4; do
        line+=$(awk -v a="${median[${pair%/*}$col]}" -v b="${median[${pair#*/}$col]}" 'BEGIN { printf "%21.2f", a / b }')
    done
    echo "$line"
done

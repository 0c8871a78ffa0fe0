#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: check-planner-start.sh LEDCALC
# Starts the program on an Xvfb of its own: `--planner`, `--codes` and `--combine` open the
# LED-Planer on their tab, the plain start opens the calculator and nothing of the planner. The
# tab shows in the settings the planner writes as soon as it has shown its answer.
set -u
prog=$1
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

. "$(dirname "$0")/own-display.sh"
settings="$XDG_CONFIG_HOME/ledcalc/planer.conf"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

stop() {
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    app=
}

# start TITLE ARGS...: starts the program and waits until a window of that title is mapped.
start() {
    title=$1
    shift
    "$prog" "$@" 2>>"$work/stderr" &
    app=$!
    timeout 20 xdotool search --sync --onlyvisible --name "^$title\$" >/dev/null ||
        { fail "ledcalc $*: no window \"$title\""; return 1; }
}

for case in "--planner 0" "--codes 1" "--combine 2"; do
    set -- $case
    rm -rf "$XDG_CONFIG_HOME"
    # The tab remembered last time must not win over the command line.
    mkdir -p "$(dirname "$settings")"
    printf '[General]\ntab=%d\n' $((($2 + 1) % 3)) >"$settings"
    if start LED-Planer "$1"; then
        i=0
        until grep -q "^tab=$2\$" "$settings" 2>/dev/null || [ $i -ge 100 ]; do
            sleep 0.05
            i=$((i + 1))
        done
        grep -q "^tab=$2\$" "$settings" || fail "ledcalc $1: not opened on tab $2"
        grep -q "^supply=" "$settings" || fail "ledcalc $1: the inputs were not remembered"
    fi
    stop
done

rm -rf "$XDG_CONFIG_HOME"
if start "Vorwiderstandsberechner für LEDs"; then
    [ -z "$(xdotool search --name '^LED-Planer$' 2>/dev/null)" ] ||
        fail "ledcalc: the plain start opened the planner too"
    [ ! -e "$settings" ] || fail "ledcalc: the plain start touched the planner's settings"
fi
stop

[ "$failures" -eq 0 ] && echo "the planner starts on its tabs; the plain start stays the calculator"
[ "$failures" -eq 0 ]

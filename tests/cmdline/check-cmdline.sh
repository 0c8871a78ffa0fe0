#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: check-cmdline.sh LEDCALC VERSION
# Runs the program with no display at all: every answer here must come before Qt starts, and
# without one the window refuses to start with a German line instead of Qt's abort.
set -u
prog=$1
version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
failures=0

fail() {
    echo "FAIL: $*"
    echo "  stdout: $(cat "$out")"
    echo "  stderr: $(cat "$err")"
    failures=$((failures + 1))
}

# expect EXIT-CODE STDOUT-PATTERN STDERR-LINES ARGS...: stdout must match the grep pattern
# (empty: stdout empty), stderr must have exactly that many lines.
expect() {
    code=$1 pattern=$2 lines=$3
    shift 3
    timeout 10 "$prog" "$@" >"$out" 2>"$err"
    rc=$?
    [ "$rc" -eq "$code" ] || { fail "ledcalc $*: exit code $rc, expected $code"; return; }
    if [ -n "$pattern" ]; then
        grep -q -e "$pattern" "$out" || { fail "ledcalc $*: stdout lacks '$pattern'"; return; }
    else
        [ ! -s "$out" ] || { fail "ledcalc $*: stdout not empty"; return; }
    fi
    [ "$(wc -l <"$err")" -eq "$lines" ] || fail "ledcalc $*: $(wc -l <"$err") lines on stderr, expected $lines"
}

expect 0 "^ledcalc $version\$" 0 --version
[ "$(wc -l <"$out")" -eq 1 ] || fail "--version: more than one line"
expect 0 "^Aufruf: ledcalc" 0 --help
expect 0 "--version" 0 -h
# The first request wins, and Qt's own options (with their values) do not count as unknown.
expect 0 "^ledcalc $version\$" 0 -platform offscreen --version
expect 0 "^ledcalc $version\$" 0 --style=Fusion -reverse --version
expect 0 "^Aufruf: ledcalc" 0 --help --bogus

expect 2 "" 1 --bogus
grep -q -e "--bogus" "$err" || fail "--bogus: the message does not name the option"
expect 2 "" 1 -x --version
expect 2 "" 1 -
expect 2 "" 1 datei.txt
expect 2 "" 1 -reverse=1

# The planner's ways in are named in the help and taken before Qt starts; two at once
# are a contradiction, not a choice.
expect 0 "^ *--planner " 0 --help
grep -q -e "^ *--codes " "$out" || fail "--help does not name --codes"
expect 0 "^Aufruf: ledcalc" 0 --codes --help
expect 2 "" 1 --planner --codes
expect 0 "^ *--combine " 0 --help
expect 2 "" 1 --codes --combine
expect 2 "" 1 --planner=1

# A lost answer is a failure: help and version into a full device exit 1 with one line.
for opt in --help --version; do
    timeout 10 "$prog" "$opt" >/dev/full 2>"$err"
    rc=$?
    [ "$rc" -eq 1 ] && [ "$(wc -l <"$err")" -eq 1 ] ||
        fail "ledcalc $opt >/dev/full: exit code $rc, $(wc -l <"$err") lines on stderr"
done

# A display number nobody serves.
free=4711
while [ -e "/tmp/.X11-unix/X$free" ]; do free=$((free + 1)); done

# display EXIT-CODE VARIABLES ARGS...: starts the window with the variables (NAME=VALUE, split at
# blanks) set. Exit 1 must come with the one German line; 124 means it was still running after a
# second, so it did not refuse (the window then runs on that platform until timeout ends it).
display() {
    code=$1 vars=$2
    shift 2
    # shellcheck disable=SC2086
    env $vars timeout 1 "$prog" "$@" >"$out" 2>"$err"
    rc=$?
    [ "$rc" -eq "$code" ] || { fail "$vars ledcalc $*: exit code $rc, expected $code"; return; }
    [ "$code" -eq 1 ] || return
    [ "$(wc -l <"$err")" -eq 1 ] && grep -q "^ledcalc: keine grafische Anzeige gefunden (.*xvfb-run ledcalc\$" "$err" ||
        fail "$vars ledcalc $*: not the one German line about the display"
}
display 1 ""
display 1 "QT_QPA_PLATFORM=xcb"
display 1 "QT_QPA_PLATFORM=wayland;xcb"
display 1 "QT_QPA_PLATFORM=offscreen" -platform xcb
display 1 "DISPLAY=:$free"
display 1 "" -display ":$free"
display 124 "QT_QPA_PLATFORM=offscreen"
display 124 "" -platform offscreen

[ "$failures" -eq 0 ] && echo "all command-line checks passed"
[ "$failures" -eq 0 ]

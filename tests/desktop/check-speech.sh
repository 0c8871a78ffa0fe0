#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: check-speech.sh LEDCALC
# What a screen reader is told by the LED-Planer, read through the accessibility bus as a screen
# reader reads it: the program on an Xvfb and a session bus of its own, the checks in
# check_speech.py.
set -u
prog=$1
here=$(dirname "$0")
for tool in Xvfb xdotool dbus-run-session /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }

work=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
i=0
while [ ! -s "$work/display" ] && [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8

# The session bus, the accessibility bus and everything on them end with dbus-run-session.
exec 3>&-
dbus-run-session -- /usr/bin/python3 "$here/check_speech.py" "$prog"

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

. "$here/own-display.sh"
export HOME="$work"
unset QT_SCALE_FACTOR
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8

# A session bus of its own, which ends with the check.
dbus-run-session -- /usr/bin/python3 "$here/check_speech.py" "$prog"

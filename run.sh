#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Sets up what is missing, then either builds and starts the calculator or builds and runs
# every test.
#   bash run.sh         install what the program needs, build only the program, start it
#   bash run.sh test    also install the test tools, build the tests too, run them all
# LEDCALC_BUILD_DIR chooses the build folder (default: build); both modes share it.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-start}
build_dir=${LEDCALC_BUILD_DIR:-build}
case "$mode" in
start | test) ;;
*) echo "usage: bash run.sh [test]" >&2; exit 2 ;;
esac

# Building and running the programs (lp from cups-client prints the window's pictures,
# xdg-open from xdg-utils opens the home page, Qt SVG writes the planner's SVG pictures).
build_packages=(
    g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation
    cups-client xdg-utils libcli11-dev nlohmann-json3-dev libgmp-dev pkgconf qt6-svg-dev
)
# Showing it where there is no display: a virtual X server, a window check and a screenshot.
headless_packages=(
    xvfb x11-utils imagemagick
)
# Only for the tests: what the test programs drive, the checkers the tests call (pdftotext and
# pdfinfo from poppler-utils read the planner's printed PDF; pyatspi, the accessibility bus and
# a session bus read the planner as a screen reader does), and what the developers' tools need
# to build.
test_packages=(
    xauth xdotool xclip appstream desktop-file-utils clang-format
    groff-base dpkg-dev file lintian
    libxcb-damage0-dev locales poppler-utils
    clang libclang-rt-14-dev libvalijson-dev
    python3-pyatspi at-spi2-core dbus-daemon
)

have_display() { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }

packages=("${build_packages[@]}")
if [ "$mode" = test ]; then
    packages+=("${headless_packages[@]}" "${test_packages[@]}")
elif ! have_display; then
    packages+=("${headless_packages[@]}")
fi

# The build's and the tests' lines go to this log; the terminal gets what matters, and the log's
# path when something fails.
log=
fail_with_log() {
    echo "run.sh: $1; the last lines of $log:" >&2
    tail -n 30 "$log" >&2
    echo "run.sh: $1; the whole log: $log" >&2
    exit 1
}

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    # As root directly, else through sudo; without either only the user can install them.
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "run.sh: installing needs root (or sudo): apt-get install ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    # sudo may ask for a password on the terminal, so apt-get's lines stay there.
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# Without tests the build makes only what gets installed: the program and its documents.
build() {
    local testing=OFF
    [ "$mode" = test ] && testing=ON
    mkdir -p "$build_dir"
    log=$(cd "$build_dir" && pwd)/run.log
    echo "Building in $build_dir (log: $log)"
    {
        cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DBUILD_TESTING="$testing" && cmake --build "$build_dir" --parallel
    } >"$log" 2>&1 || fail_with_log "the build failed"
    # Warnings are worth seeing even when the build succeeds.
    grep -E 'warning:' "$log" | sort -u | head -n 20 || true
}

run_tests() {
    log=$(cd "$build_dir" && pwd)/run-test.log
    echo "Testing (log: $log)"
    if (cd "$build_dir" && ctest --output-on-failure --timeout 300) >"$log" 2>&1; then
        grep -E '^[0-9]+% tests passed|tests? (were )?(skipped|not run)' "$log" || true
        sed -n '/The following tests did not run:/,/^$/p' "$log"
    else
        sed -n '/% tests passed/,$p' "$log" >&2
        echo "run.sh: some tests failed; the whole log: $log" >&2
        exit 1
    fi
}

start() {
    if have_display; then
        exec "$build_dir/app/ledcalc"
    fi
    # No display: show it on a virtual one and keep a screenshot. Xvfb picks a free
    # display number itself and writes it once it accepts clients.
    local n shot
    shot="$PWD/$build_dir/ledcalc-screenshot.png"
    numfile=$(mktemp)
    # Qt wants a private runtime folder (0700, as mktemp makes it); without one it warns on
    # every start. Gone with the virtual display.
    runtime_dir=
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        runtime_dir=$(mktemp -d)
        export XDG_RUNTIME_DIR=$runtime_dir
    fi
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill ${app_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -rf "$numfile" ${runtime_dir:+"$runtime_dir"}' EXIT
    for _ in $(seq 100); do [ -s "$numfile" ] && break; sleep 0.05; done
    n=$(head -n 1 "$numfile")
    DISPLAY=":$n" "$build_dir/app/ledcalc" &
    app_pid=$!
    # Ready once there is a window of class ledcalc. Asked under C.UTF-8: in a locale that is
    # not installed (LANG=de_DE.UTF-8 on an English system) xwininfo cannot convert the names.
    local ready=
    for _ in $(seq 50); do
        if DISPLAY=":$n" LC_ALL=C.UTF-8 xwininfo -root -tree 2>/dev/null |
            grep -q '("ledcalc" "ledcalc")'; then
            ready=1
            break
        fi
        sleep 0.1
    done
    [ -n "$ready" ] || echo "run.sh: no ledcalc window after 5 s; the screenshot shows the screen as it is." >&2
    sleep 0.5
    DISPLAY=":$n" import -window root "$shot"
    echo "No display here: ledcalc ran on the virtual display :$n."
    echo "Screenshot: $shot"
}

install_missing
build
case "$mode" in
start) start ;;
test) run_tests ;;
esac

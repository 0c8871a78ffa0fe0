#!/usr/bin/env bash
# Sets up what is missing, builds ledcalc and then either starts it or runs every test.
#   bash run.sh         install, build, start the calculator
#   bash run.sh test    install, build, run the whole test suite
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-start}
build_dir=${LEDCALC_BUILD_DIR:-build}

packages=(
    g++ cmake ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev fonts-liberation
    xvfb xauth x11-utils imagemagick xdotool xclip appstream desktop-file-utils cups-client
    libcli11-dev nlohmann-json3-dev clang libclang-rt-14-dev
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

build() {
    cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
    cmake --build "$build_dir" --parallel
}

start() {
    if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
        exec "$build_dir/app/ledcalc"
    fi
    # No display: show it on a virtual one and keep a screenshot. Xvfb picks a free
    # display number itself and writes it once it accepts clients.
    local n shot
    shot="$PWD/$build_dir/ledcalc-screenshot.png"
    numfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap 'kill ${app_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -f "$numfile"' EXIT
    for _ in $(seq 100); do [ -s "$numfile" ] && break; sleep 0.05; done
    n=$(head -n 1 "$numfile")
    DISPLAY=":$n" "$build_dir/app/ledcalc" &
    app_pid=$!
    for _ in $(seq 50); do
        DISPLAY=":$n" xwininfo -root -tree 2>/dev/null | grep -q "Vorwiderstandsberechner" && break
        sleep 0.1
    done
    sleep 0.5
    DISPLAY=":$n" import -window root "$shot"
    echo "No display here: ledcalc ran on the virtual display :$n."
    echo "Screenshot: $shot"
}

install_missing
build
case "$mode" in
start) start ;;
test) cd "$build_dir" && ctest --output-on-failure --timeout 300 ;;
*) echo "usage: bash run.sh [test]" >&2; exit 2 ;;
esac

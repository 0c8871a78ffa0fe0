#!/bin/sh
# SPDX-License-Identifier: MIT
# Usage: check-package.sh CPACK BUILD_DIR EXPECTED_FILES VERSION
# Builds the .deb from BUILD_DIR into a temporary folder and checks its control fields, its files,
# its programs' ELF headers, that a second build a second later gives the same bytes and, where
# lintian is installed, lintian's verdict. Exit code 77: the Debian tools are missing.
set -u
cpack=$1 build=$2 expected=$3 version=$4
here=$(dirname "$0")

for tool in dpkg-deb dpkg-shlibdeps file readelf; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "SKIP: $tool is not installed (Debian: dpkg-dev, file)"
        exit 77
    fi
done

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! "$cpack" -G DEB -B "$tmp" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1; then
    cat "$tmp/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
set -- "$tmp"/*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "FAIL: expected one .deb, got: $*"; exit 1; }
deb=$1
echo "package: $(basename "$deb")"

# --- Reproducible: the same tree packed again, in a later second, gives the same bytes.
sleep 1
mkdir "$tmp/again"
"$cpack" -G DEB -B "$tmp/again" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 ||
    fail "second cpack"
cmp -s "$deb" "$tmp/again/$(basename "$deb")" || fail "two builds of the package differ"

# --- Control fields
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = ledcalc ] || fail "Package: $(field Package)"
case "$(field Version)" in
"$version" | "$version"-*) ;;
*) fail "Version $(field Version) is not the project's $version" ;;
esac
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
echo "Depends: $depends"
for dep in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 libqt6printsupport6 libstdc++6 \
    qt6-qpa-plugins fonts-liberation; do
    case ", $depends," in
    *", $dep "* | *", $dep,"*) ;;
    *) fail "Depends lacks $dep" ;;
    esac
done
for f in Section Priority Maintainer Homepage; do
    [ -n "$(field "$f")" ] || fail "no $f field"
done
[ "$(field Description | wc -l)" -gt 1 ] || fail "Description has no long part"

# --- Files: all under /usr, owned by root, and every expected one there
dpkg-deb -c "$deb" >"$tmp/list" || fail "dpkg-deb -c"
awk '{print $NF}' "$tmp/list" | sed 's|^\./||; s|/$||' >"$tmp/paths"
outside=$(grep -v -e '^$' -e '^usr$' -e '^usr/' "$tmp/paths")
[ -z "$outside" ] || fail "outside /usr: $outside"
awk '$2 != "root/root"' "$tmp/list" | grep -q . && fail "entries not owned by root/root"
grep -v -e '^#' -e '^$' "$expected" | while read -r want; do
    grep -qxF "$want" "$tmp/paths" || echo "$want" >>"$tmp/missing"
done
if [ -s "$tmp/missing" ]; then
    fail "missing from the package: $(tr '\n' ' ' <"$tmp/missing")"
fi

# --- Contents
root=$tmp/root
dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x"
for f in "$root"/usr/bin/*; do
    info=$(file -b "$f")
    case "$info" in
    ELF*stripped*) case "$info" in *"not stripped"*) fail "$(basename "$f") is not stripped" ;; esac ;;
    esac
done
# No library search path in the installed programs (their libraries live in the system's paths),
# and the hardening a distribution builds with.
sh "$here/check-elf.sh" norunpath "$root" || fail "library search paths in the package"
sh "$here/check-elf.sh" hardened "$root"/usr/bin/* || fail "programs in the package are not hardened"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/ledcalc" --version)
[ "$got" = "ledcalc $version" ] || fail "packaged ledcalc --version says '$got'"

# Man pages as lintian wants them: gzip -9n, so no file name and no time stamp in the header.
for page in "$root"/usr/share/man/man*/* "$root"/usr/share/man/*/man*/*; do
    [ -e "$page" ] || continue
    name=${page#"$root"/}
    case "$page" in *.gz) ;; *) fail "$name is not gzipped"; continue ;; esac
    gzip -t "$page" || fail "$name is not valid gzip"
    set -- $(od -An -tu1 -N8 "$page")
    [ "$4" -eq 0 ] && [ "$5$6$7$8" = 0000 ] || fail "$name has a name or time stamp in its gzip header"
done

# Icons have the size their folder says.
for icon in "$root"/usr/share/icons/hicolor/*x*/apps/*.png; do
    size=$(basename "$(dirname "$(dirname "$icon")")")
    file -b "$icon" | grep -q "${size%x*} x ${size#*x}," || fail "${icon#"$root"/} is not $size"
done

# The desktop entry is named after the AppStream id, its icon is installed, and the metainfo
# launches it.
for desktop in "$root"/usr/share/applications/*.desktop; do
    id=$(basename "$desktop" .desktop)
    metainfo=$root/usr/share/metainfo/$id.metainfo.xml
    [ -f "$metainfo" ] || { fail "no metainfo for $id"; continue; }
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "metainfo does not launch $id.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    ls "$root"/usr/share/icons/hicolor/*/apps/"$icon".* >/dev/null 2>&1 ||
        fail "icon '$icon' of $id.desktop is not installed"
done

# --- lintian, where installed: errors fail, everything it says is shown.
if command -v lintian >/dev/null 2>&1; then
    echo "lintian:"
    lintian --fail-on error --display-info "$deb" >"$tmp/lintian" 2>&1 || fail "lintian reports errors"
    cat "$tmp/lintian"
    grep -q ' hardening-' "$tmp/lintian" && fail "lintian finds missing hardening"
else
    echo "note: lintian is not installed, not run"
fi

[ "$failures" -eq 0 ] && echo "package checks passed"
[ "$failures" -eq 0 ]

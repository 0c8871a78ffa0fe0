#!/bin/sh
# SPDX-License-Identifier: MIT
# Checks that every source file names its license in an SPDX-License-Identifier line near its
# top (first five lines), and can add the MIT line where it is missing.
#
#   tools/check-spdx.sh [--list | --add] [SOURCE_DIR]
#     (no option)  name the files without the line and fail if there are any
#     --list       print only their paths, one per line
#     --add        insert "SPDX-License-Identifier: MIT" in each one, in the comment form of its
#                  file type; files of an unknown type are named and left alone (exit 1)
#
# Files come from git (tracked and new, not ignored) when SOURCE_DIR is a work tree, else from
# find; build folders (any folder with a CMakeCache.txt) are skipped either way. Binary files are skipped, and so are the files below that cannot or need not carry it.
set -u

mode=check
case "${1:-}" in
--list | --add) mode=${1#--}; shift ;;
-*) echo "usage: $0 [--list | --add] [SOURCE_DIR]" >&2; exit 2 ;;
esac
cd "${1:-$(dirname "$0")/..}" || exit 2

# Formats without comments, the license texts themselves, pictures drawn by tools/drawpictures
# (covered by packaging/copyright), and fuzzing inputs, where a line would change the input.
exempt() {
    case "$1" in
    LICENSE | packaging/copyright | packaging/changelog.in) return 0 ;;
    *.png | *.jpg | *.jpeg | *.svg | *.ico | *.json) return 0 ;;
    corpus/* | */corpus/*) return 0 ;;
    esac
    return 1
}

# Build folders hold generated files and can sit anywhere in the tree under any name (Debian's
# helper builds in obj-<triplet>/): every folder with a CMakeCache.txt is left out.
build_dirs=$(find . -name CMakeCache.txt ! -path './.git/*' 2>/dev/null | sed 's|^\./||; s|/CMakeCache.txt$||')
in_build_dir() {
    for dir in $build_dirs; do
        case "$1" in "$dir"/*) return 0 ;; esac
    done
    return 1
}

list_files() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard
    else
        find . -type f ! -path './.git/*' | sed 's|^\./||'
    fi
}

# The comment form of a file type: prints "STYLE" (c, hash, xml, roff) or nothing.
style_of() {
    case "$1" in
    *.cpp | *.h | *.hpp | *.c | *.cc | *.cxx) echo c ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | *.py | *.desktop | *.yml | *.yaml | \
        .gitignore | */.gitignore | .clang-format | */.clang-format | *.txt | *.dict)
        echo hash ;;
    *.ui | *.qrc | *.xml | *.xml.in | *.md) echo xml ;;
    *.[1-9] | *.[1-9].in) echo roff ;;
    *) head -n 1 "$1" | grep -q '^#!' && echo hash ;;
    esac
}

add_line() {
    file=$1
    tmp="$file.spdx-tmp"
    case $(style_of "$file") in
    c) { echo '// SPDX-License-Identifier: MIT'; cat "$file"; } >"$tmp" ;;
    roff) { echo '.\" SPDX-License-Identifier: MIT'; cat "$file"; } >"$tmp" ;;
    hash)
        # After a #! line, which must stay first.
        awk 'NR == 1 && /^#!/ { print; print "# SPDX-License-Identifier: MIT"; next }
             NR == 1 { print "# SPDX-License-Identifier: MIT" } { print }' "$file" >"$tmp" ;;
    xml)
        # After an XML declaration or a DOCTYPE, which must come first.
        awk 'NR == 1 && /^<[?!]/ { print; print "<!-- SPDX-License-Identifier: MIT -->"; next }
             NR == 1 { print "<!-- SPDX-License-Identifier: MIT -->" } { print }' "$file" >"$tmp" ;;
    *) return 1 ;;
    esac
    cat "$tmp" >"$file" && rm -f "$tmp" # keeps the file's mode
}

missing=0
unknown=0
for file in $(list_files); do
    [ -f "$file" ] || continue
    in_build_dir "$file" && continue
    exempt "$file" && continue
    grep -Iq . "$file" || continue # binary or empty
    head -n 5 "$file" | grep -q 'SPDX-License-Identifier:' && continue
    missing=$((missing + 1))
    case $mode in
    list) echo "$file" ;;
    check) echo "no SPDX-License-Identifier line: $file" ;;
    add)
        if add_line "$file"; then
            echo "added: $file"
        else
            echo "unknown file type, not changed: $file"
            unknown=$((unknown + 1))
        fi
        ;;
    esac
done

case $mode in
check) [ "$missing" -eq 0 ] && echo "every source file has its SPDX-License-Identifier line"
    [ "$missing" -eq 0 ] ;;
list) true ;;
add) [ "$unknown" -eq 0 ] ;;
esac

#!/usr/bin/env bash
# The static checks, on the files named or on the whole project.
# Usage: tools/lint.sh [--only format|qml|tidy] [files...]
set -euo pipefail

# Debian's default, 14, cannot parse the standard library's range views.
readonly CLANG_TIDY=clang-tidy-19
readonly CLANG_FORMAT=clang-format-14
# The checks read what a build generates, and ./test has made this one already.
readonly PRESET=sanitize

checks=(format qml tidy)
if [[ ${1-} == --only ]]; then
    checks=("${2-}")
    shift $(($# > 1 ? 2 : 1))
fi

root=$(dirname "$(readlink -f "$0")")/..
files=()
for file in "$@"; do
    files+=("$(realpath --canonicalize-existing --relative-to "$root" "$file")")
done
cd "$root"
source tools/setup.sh
((${#files[@]} > 0)) || files=(src scene tests tools)

# The chosen files whose paths match the pattern, largest first so that no slow one starts last.
matching() {
    find "${files[@]}" -type f -regextype posix-extended -regex "$1" -printf '%s %p\n' | sort -rn | cut -d' ' -f2-
}

check_format() {
    exclusively install_packages "$CLANG_FORMAT"
    matching '.*\.(cpp|h)' | xargs --no-run-if-empty "$CLANG_FORMAT" --dry-run --Werror
}

check_qml() {
    [[ -n $(matching '.*\.qml') ]] || return 0
    set_up "${TEST_PACKAGES[@]}"
    build "$PRESET" --target all_qmllint
}

check_tidy() {
    set_up "${TEST_PACKAGES[@]}" "$CLANG_TIDY"
    # Any target brings the list of compile commands up to date; this one is quick.
    build "$PRESET" --target tavolux_engine_autogen
    # A header is checked through the sources that include it.
    matching '(src|tools)/.*\.cpp' |
        xargs --no-run-if-empty --max-args 1 --max-procs "$(nproc)" "$CLANG_TIDY" -p "build/$PRESET" --quiet 2>&1 |
        sed --unbuffered '/^[0-9]* warnings\? generated\.$/d'
}

for check in "${checks[@]}"; do
    have "check_$check" || fail "--only needs format, qml or tidy"
    announce "Checking: $check"
    "check_$check"
done

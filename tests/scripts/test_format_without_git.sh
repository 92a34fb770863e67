#!/usr/bin/env bash
# The formatting check works on a source tree without version control and without git, as a
# release tarball unpacks ($1: the repository): it checks the tree's C++ files, finds one that is
# not formatted, and leaves build folders alone.
set -euo pipefail
source "$(dirname "$0")/needs.sh"
needs clang-format:clang-format
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/verbamesh
mkdir "$tree"
# The tree as a tarball holds it: no .git and no build folder.
(cd "$1" && tar --exclude=./.git --exclude='./build*' --exclude='./obj-*' -cf - .) | tar -xf - -C "$tree"

# A git that is not there: any use of it fails as on a system without it.
mkdir "$work/bin"
printf '#!/bin/sh\necho "git: command not found" >&2\nexit 127\n' >"$work/bin/git"
chmod +x "$work/bin/git"
export PATH=$work/bin:$PATH
check() { bash "$tree/tests/scripts/test_format.sh" "$tree"; }

out=$(check) || { echo "$out"; echo "FAIL: the clean tree fails the check"; exit 1; }
echo "$out"
expected=$(find "$tree" \( -name '*.cpp' -o -name '*.h' \) | wc -l)
[[ $out == "$expected files formatted"* ]] || { echo "FAIL: not every one of the $expected files checked"; exit 1; }

# A build folder's files (any folder holding a CMakeCache.txt) are no sources.
mkdir -p "$tree/elsewhere/gen"
touch "$tree/elsewhere/CMakeCache.txt"
printf 'int  f( ){return 1 ;}\n' >"$tree/elsewhere/gen/moc_generated.cpp"
out=$(check) || { echo "$out"; echo "FAIL: a build folder's file was checked"; exit 1; }

# A source file off the format is named.
printf 'int  f( ){return 1 ;}\n' >"$tree/grid/misformatted.cpp"
if out=$(check); then echo "$out"; echo "FAIL: a misformatted file passed"; exit 1; fi
grep -qx 'not formatted: grid/misformatted.cpp' <<<"$out" || { echo "$out"; echo "FAIL: not named"; exit 1; }
echo "without git: every source checked, build folders left out, a misformatted file named"

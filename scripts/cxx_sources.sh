#!/usr/bin/env bash
# Prints the C++ files of the source tree at $1 (those whose names end in the patterns given after
# it, such as '*.cpp'), one a line relative to $1, sorted. Works on the file tree alone, so a
# release tarball without version control is checked as a clone is: hidden folders, the debian/
# staging folders and every build folder (any folder holding a CMakeCache.txt) are left out.
set -euo pipefail
root=$1
shift
cd "$root"
names=()
for pattern in "$@"; do names+=(${names:+-o} -name "$pattern"); done
find . -mindepth 1 \( -name '.*' -o -path ./debian -o -path './build*' -o -path './obj-*' \
  -o \( -type d -exec test -e '{}/CMakeCache.txt' \; \) \) -prune \
  -o -type f \( "${names[@]}" \) -print | sed 's|^\./||' | LC_ALL=C sort

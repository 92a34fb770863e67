#!/usr/bin/env bash
# Every C++ file of the source tree ($1) is formatted as .clang-format says.
set -euo pipefail
source "$(dirname "$0")/needs.sh"
needs clang-format:clang-format
files=$(bash "$1/scripts/cxx_sources.sh" "$1" '*.cpp' '*.h')
[[ -n $files ]] || { echo "FAIL: no C++ file found in $1"; exit 1; }
cd "$1"
if ! out=$(clang-format --dry-run --Werror $files 2>&1); then
  grep -E '^[^ ]+:[0-9]+:[0-9]+:' <<<"$out" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  echo "run: clang-format -i FILE"
  exit 1
fi
echo "$(wc -w <<<"$files") files formatted as .clang-format says"

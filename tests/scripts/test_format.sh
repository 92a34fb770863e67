#!/usr/bin/env bash
# Every C++ file of the repository ($1) is formatted as .clang-format says.
set -euo pipefail
cd "$1"
files=$(git ls-files '*.cpp' '*.h')
if ! out=$(clang-format --dry-run --Werror $files 2>&1); then
  grep -E '^[^ ]+:[0-9]+:[0-9]+:' <<<"$out" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
  echo "run: clang-format -i FILE"
  exit 1
fi
echo "$(wc -w <<<"$files") files formatted as .clang-format says"

#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of the normal build (the
# compile commands of build/) and fails on any finding.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
[[ -f build/compile_commands.json ]] || cmake --preset default >/dev/null
files=$(bash scripts/cxx_sources.sh . '*.cpp' | grep -v '^fuzz/')
# run-clang-tidy colours its output whatever it is written to; the colours are dropped.
out=$(run-clang-tidy -p build -quiet -j "$(nproc)" $files 2>/dev/null | sed 's/\x1b\[[0-9;]*m//g' || true)
findings=$(grep -E '^[^ ]+:[0-9]+:[0-9]+: (warning|error):' <<<"$out" | sort -u || true)
if [[ -n $findings ]]; then
  printf '%s\n' "$findings"
  echo "clang-tidy: $(wc -l <<<"$findings") findings"
  exit 1
fi
echo "clang-tidy: no finding in $(wc -w <<<"$files") files"

#!/usr/bin/env bash
# Every shipped word-list folder passes verbamesh-words check without a finding: data/ ($2) and
# each folder below it that holds a nouns.dic. $1 is the tool.
set -euo pipefail
tool=$1 data=$2
folders=()
while IFS= read -r -d '' nouns; do
  folders+=("$(dirname "$nouns")")
done < <(find "$data" -maxdepth 2 -name nouns.dic -print0 | sort -z)
if ((${#folders[@]} == 0)); then
  echo "FAIL: no nouns.dic in $data or a folder below it"
  exit 1
fi
status=0
for folder in "${folders[@]}"; do
  echo "== $folder"
  "$tool" check "$folder" || status=1
done
exit "$status"

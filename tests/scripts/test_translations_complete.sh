#!/usr/bin/env bash
# Every catalogue of the window is complete: lupdate, run over the sources into a copy of each
# .ts, finds no text without its translation and none that the sources no longer hold
# ($1: lupdate, $2: the repository).
set -euo pipefail
lupdate=$1
root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
shopt -s nullglob
catalogues=("$root"/translations/verbamesh_*.ts)
((${#catalogues[@]})) || { echo "FAIL: no catalogue in translations/"; exit 1; }
for ts in "${catalogues[@]}"; do
  name=${ts##*/}
  cp "$ts" "$work/$name"
  (cd "$root" && "$lupdate" -silent -locations none app ui words grid play text sheet launcher -ts "$work/$name")
  if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"' "$work/$name"; then
    echo "FAIL: $name has texts without their translation (above)"
    problems=$((problems + 1))
  fi
  # lupdate changes nothing else: the catalogue holds the sources' texts as they are.
  if ! diff -u "$ts" "$work/$name"; then
    echo "FAIL: lupdate changes $name (above)"
    problems=$((problems + 1))
  fi
done
((problems == 0)) || exit 1
echo "${#catalogues[@]} catalogues complete"

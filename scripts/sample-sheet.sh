#!/usr/bin/env bash
# Makes the sample worksheet in docs/ from the shipped English-Polish lists: the PDF of a 15 x 15
# puzzle with its key, and the first page as the tool's own PNG (300 dpi).
# Usage: scripts/sample-sheet.sh [VERBAMESH-WORDS]   (default: the one built in build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tool=${1:-$root/build/wordtool/verbamesh-words}
if [[ ! -x $tool ]]; then
  cmake --preset default >/dev/null
  cmake --build "$root/build" --target verbamesh-words
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The same seed, size and paper give the same crossword on every machine.
sheet=(sheet "$root/data/en-pl" --size 15 --seed 2026 --paper a4 --title "Vocabulary: everyday nouns")
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
"$tool" "${sheet[@]}" --output "$scratch/sample-sheet.pdf" >/dev/null
"$tool" "${sheet[@]}" --key none --output "$scratch/page.png" >/dev/null
mkdir -p "$root/docs"
mv "$scratch/sample-sheet.pdf" "$root/docs/sample-sheet.pdf"
mv "$scratch/page-1.png" "$root/docs/sample-sheet.png"
echo "docs/sample-sheet.pdf and docs/sample-sheet.png written"

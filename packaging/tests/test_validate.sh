#!/usr/bin/env bash
# The installed menu entry, metainfo and manual page pass their validators, and the software
# centre's catalog is made from the installation ($1: staging folder; $2: the screenshots that the
# metainfo names).
set -euo pipefail
source "$(dirname "$0")/../../tests/scripts/needs.sh"
needs desktop-file-validate:desktop-file-utils appstreamcli:appstream groff:groff-base \
  /usr/libexec/appstreamcli-compose:appstream-compose
root=$1/usr screenshots=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0

# Hints (such as the entry's two main categories, Game and Education) are advice, not faults.
desktop=$root/share/applications/org.verbamesh.Verbamesh.desktop
if out=$(desktop-file-validate "$desktop" 2>&1); then
  if grep -Eq ': (error|warning):' <<<"$out"; then echo "$out"; problems=1; fi
else
  echo "$out"; problems=1
fi
echo "desktop-file-validate: ${out:-no remark}"

# The metainfo alone, then the whole tree (the launchable entry and the icon must be found), with
# every pedantic remark: none but the capitals of the id, which is the menu entry's name and stays.
metainfo=$root/share/metainfo/org.verbamesh.Verbamesh.metainfo.xml
other_remarks() { grep -E '^ *[EWIP]: ' | grep -v ': cid-contains-uppercase-letter ' || true; }
for check in "validate $metainfo" "validate-tree $1"; do
  # shellcheck disable=SC2086 # the command and its file
  out=$(appstreamcli $check --pedantic --no-net 2>&1) || { echo "$out"; problems=1; }
  remarks=$(other_remarks <<<"$out")
  if [[ -n $remarks ]]; then echo "appstreamcli ${check%% *}: $remarks"; problems=1; fi
done

# Each screenshot is one of the README's pictures, at its real size (a PNG's IHDR opens with its
# width and height).
grep -o '<image[^>]*>[^<]*' "$metainfo" >"$work/images"
[[ -s $work/images ]] || { echo "no screenshot"; problems=1; }
while IFS= read -r image; do
  width=$(sed -E 's/.* width="([0-9]+)".*/\1/' <<<"$image")
  height=$(sed -E 's/.* height="([0-9]+)".*/\1/' <<<"$image")
  png=$screenshots/${image##*/}
  if [[ ! -f $png ]]; then echo "no picture $png for $image"; problems=1; continue; fi
  real=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4, $7 * 256 + $8}')
  [[ $real == "$width $height" ]] || { echo "${png##*/} is $real, not $width $height"; problems=1; }
done <"$work/images"

# The catalog entry a software centre reads, composed from the installation without the network:
# no hint but the capitals of the id; the entry lists both commands and caches the icon.
appstreamcli compose --no-net --prefix=/usr --origin=verbamesh --result-root="$work/catalog" \
  --hints-dir="$work/hints" "$1" >"$work/compose.log" 2>&1 || { cat "$work/compose.log"; problems=1; }
hints=$(sed -n '/^- Unit:/,$p' "$work/hints/verbamesh.hints.yaml" 2>/dev/null | grep -o 'tag: .*' |
  grep -vx 'tag: asv-cid-contains-uppercase-letter' || true)
if [[ -n $hints ]]; then echo "appstreamcli compose: $hints"; problems=1; fi
catalog=$(gzip -dc "$work/catalog/usr/share/swcatalog/xml/verbamesh.xml.gz" 2>/dev/null || true)
for line in '<id>org.verbamesh.Verbamesh</id>' '<binary>verbamesh</binary>' \
  '<binary>verbamesh-words</binary>' '<icon type="cached" width="64" height="64">'; do
  [[ $catalog == *"$line"* ]] || { echo "the catalog lacks $line"; problems=1; }
done

# Each language of the window speaks in the menu entry (its generic name, comment and every
# action), the metainfo's summary and description, and a manual page of its own.
metainfo=$root/share/metainfo/org.verbamesh.Verbamesh.metainfo.xml
actions=$(grep -c '^\[Desktop Action ' "$desktop")
languages=()
for qm in "$root"/share/verbamesh/translations/verbamesh_*.qm; do
  language=${qm##*/verbamesh_}
  languages+=("${language%.qm}")
done
((${#languages[@]})) || { echo "no catalogue of the window installed"; problems=1; }
for l in "${languages[@]}"; do
  for key in GenericName Comment Keywords; do
    grep -q "^$key\[$l\]=." "$desktop" || { echo "the menu entry has no $key[$l]"; problems=1; }
  done
  named=$(grep -c "^Name\[$l\]=[^ ].* → [^ ]" "$desktop" || true)
  ((named == actions)) || { echo "$named of $actions actions named in $l"; problems=1; }
  for element in summary p li; do
    grep -q "<$element xml:lang=\"$l\">" "$metainfo" ||
      { echo "the metainfo has no $element in $l"; problems=1; }
  done
  for page in man6/verbamesh.6 man1/verbamesh-words.1; do
    [[ -f $root/share/man/$l/$page.gz ]] || { echo "no manual page $l/$page"; problems=1; }
  done
done

# The manual pages format without a single groff warning.
for page in "$root"/share/man/man6/verbamesh.6.gz "$root"/share/man/man1/verbamesh-words.1.gz \
  "$root"/share/man/*/man[16]/verbamesh*.gz; do
  out=$(gzip -dc "$page" | groff -k -man -Tutf8 -ww -z 2>&1) || problems=1
  if [[ -n $out ]]; then echo "${page#"$root"/}: $out"; problems=1; fi
done

exit "$problems"

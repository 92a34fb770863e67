#!/usr/bin/env bash
# The staged installation ($1, prefix /usr) holds every file of the game and each pair of data/ ($2).
set -euo pipefail
root=$1/usr
source "$(dirname "$0")/expected_files.sh" "$2"

for f in "${expected_files[@]}"; do
  [[ -f $root/$f ]] || fail "not installed: $f"
done
for f in "${debian_files[@]}"; do
  [[ ! -e $root/$f ]] || fail "installed, though it belongs to the Debian package alone: $f"
done
# The manual names the shipped folder of the prefix installed to.
gzip -dc "$root/share/man/man6/verbamesh.6.gz" | grep -qx '\.I /usr/share/verbamesh/' ||
  fail "the manual does not name /usr/share/verbamesh/"

# Nothing but the table, the pairs' word lists, charset.nor, clues.nor and guides, each as data/
# holds it, and the window's catalogues go into the shipped folder.
while IFS= read -r -d '' f; do
  name=${f#"$root"/share/verbamesh/}
  [[ $name == pairs.tsv || " ${shipped_data[*]} ${window_catalogues[*]} " == *" $name "* ]] ||
    fail "stray file in share/verbamesh: $name"
done < <(find "$root/share/verbamesh" ! -type d -print0)
for name in pairs.tsv "${shipped_data[@]}"; do
  cmp -s "$2/$name" "$root/share/verbamesh/$name" || fail "share/verbamesh/$name differs from data/"
done

for f in bin/verbamesh bin/verbamesh-words lib/verbamesh/verbamesh; do
  [[ -x $root/$f ]] || fail "not executable: $f"
done
for f in lib/verbamesh/verbamesh bin/verbamesh-words bin/verbamesh; do
  [[ $(head -c 4 "$root/$f" | od -An -c | tr -d ' ') == 177ELF ]] || fail "$f is no compiled program"
done
# The launcher answers on any terminal: Qt's core alone, no window system.
launcher_needs=$(objdump -p "$root/bin/verbamesh" | awk '$1 == "NEEDED" { print $2 }')
grep -qx 'libQt6Core\.so\.6' <<<"$launcher_needs" || fail "the launcher does not use Qt's core"
! grep -E 'libQt6(Gui|Widgets)' <<<"$launcher_needs" || fail "the launcher needs a window system"

# The installed word-list tool runs and finds nothing in the shipped lists, one folder a pair.
for pair in "$root"/share/verbamesh/*/; do
  [[ -f $pair/nouns.dic ]] || continue  # the translations' folder
  "$root/bin/verbamesh-words" check "$pair" >/dev/null ||
    fail "verbamesh-words check finds something in $pair"
done

# The bitmap icon: a PNG of 64 by 64 pixels (width and height open its IHDR chunk).
png=$root/share/icons/hicolor/64x64/apps/org.verbamesh.Verbamesh.png
[[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || fail "the icon is no PNG"
[[ $(od -An -tu1 -j16 -N8 "$png" | tr -s ' ') == " 0 0 0 64 0 0 0 64" ]] || fail "the icon is not 64 x 64"

# The menu entry starts the launcher on PATH and names the icon that is installed in both forms.
desktop=$root/share/applications/org.verbamesh.Verbamesh.desktop
grep -qx 'Exec=verbamesh' "$desktop" || fail "the menu entry does not start the launcher"
icon=$(sed -n 's/^Icon=//p' "$desktop")
# Shells match the running window's class (X11) or desktop file name (Wayland) to this entry.
grep -qx "StartupWMClass=$(basename "$desktop" .desktop)" "$desktop" ||
  fail "the menu entry's StartupWMClass is not its own name"
for f in "scalable/apps/$icon.svg" "64x64/apps/$icon.png"; do
  [[ -f $root/share/icons/hicolor/$f ]] || fail "the menu entry's icon $icon has no $f"
done

# Every pair of the table as its row describes it: named by the installed launcher's --list, which
# reads the installed table, and offered by the menu entry as an action.
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
listed=$(env -u XDG_DATA_HOME HOME="$home" "$root/bin/verbamesh" --list)
actions=$(sed -n 's/^Actions=//p' "$desktop")
while IFS=$'\t' read -r folder clues answers _; do
  [[ -z $folder || $folder == '#'* ]] && continue
  grep -Fqx "$folder  $clues clues, $answers answers" <<<"$listed" || fail "--list lacks $folder"
  [[ ";$actions" == *";$folder;"* ]] || fail "the menu entry's Actions lack $folder"
  group=$(sed -n "/^\[Desktop Action $folder\]\$/,/^\$/p" "$desktop")
  for line in "Name=$clues → $answers" "Exec=verbamesh --language $folder"; do
    grep -Fqx "$line" <<<"$group" || fail "the menu entry's action $folder lacks $line"
  done
done <"$2/pairs.tsv"

if ((problems)); then exit 1; fi
echo "${#expected_files[@]} files installed as expected"

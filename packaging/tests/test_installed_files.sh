#!/usr/bin/env bash
# The staged installation ($1, prefix /usr) holds every file of the game, as data/ ($2) has them.
set -euo pipefail
root=$1/usr
source "$(dirname "$0")/expected_files.sh" "$2"

for f in "${expected_files[@]}"; do
  [[ -f $root/$f ]] || fail "not installed: $f"
done

# Nothing but the word lists, charset.nor and the guide goes into the shipped folder.
for f in "$root"/share/verbamesh/*; do
  name=${f##*/}
  [[ " ${shipped_data[*]} " == *" $name "* ]] || fail "stray file in share/verbamesh: $name"
done
for name in "${shipped_data[@]}"; do
  cmp -s "$2/$name" "$root/share/verbamesh/$name" || fail "share/verbamesh/$name differs from data/"
done

for f in bin/verbamesh lib/verbamesh/verbamesh; do
  [[ -x $root/$f ]] || fail "not executable: $f"
done
head -n 1 "$root/bin/verbamesh" | grep -qx '#!/bin/sh' || fail "the launcher is no POSIX shell script"
[[ $(head -c 4 "$root/lib/verbamesh/verbamesh" | od -An -c | tr -d ' ') == 177ELF ]] ||
  fail "lib/verbamesh/verbamesh is no compiled program"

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

if ((problems)); then exit 1; fi
echo "${#expected_files[@]} files installed as expected"

#!/usr/bin/env bash
# A plain installation follows GNUInstallDirs: with Debian's folders for games (bin in games, data
# in share/games) from the package build $1 of the sources $2, installed under a prefix of its own,
# the launcher finds the game and the lists there, the manual names that shipped folder, nothing of
# the Debian package alone is installed, and the uninstall target removes it all again.
set -euo pipefail
build=$1 source=$2
[[ -f $build/CMakeCache.txt ]] || { echo "FAIL: no package build in $build"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
fail() { echo "FAIL: $*"; problems=$((problems + 1)); }

prefix=/opt/verbamesh-games
cmake -S "$source" -B "$build" -DCMAKE_INSTALL_PREFIX=$prefix -DCMAKE_INSTALL_BINDIR=games \
  -DCMAKE_INSTALL_DATADIR=share/games >/dev/null
cmake --build "$build" >/dev/null
DESTDIR=$work/stage cmake --install "$build" >/dev/null
root=$work/stage$prefix

for f in games/verbamesh games/verbamesh-words lib/verbamesh/verbamesh \
  share/games/verbamesh/pairs.tsv share/games/verbamesh/en-de/nouns.dic \
  share/applications/org.verbamesh.Verbamesh.desktop share/man/man6/verbamesh.6.gz \
  share/metainfo/org.verbamesh.Verbamesh.metainfo.xml; do
  [[ -f $root/$f ]] || fail "not installed: $f"
done
for f in bin share/verbamesh share/doc share/lintian; do
  [[ ! -e $root/$f ]] || fail "installed, though not asked for: $f"
done
gzip -dc "$root/share/man/man6/verbamesh.6.gz" | grep -qx "\\.I $prefix/share/games/verbamesh/" ||
  fail "the manual does not name $prefix/share/games/verbamesh/"

# The launcher in games/ lists the pairs of the table in share/games and starts the game of
# lib/verbamesh (a stub in its place, which tells where it ran).
listed=$(env -u XDG_DATA_HOME HOME="$work/home" "$root/games/verbamesh" --list) ||
  fail "the launcher does not list the pairs"
[[ $listed == *"en-de  English clues, German answers"* ]] || fail "--list printed: $listed"
mv "$root/lib/verbamesh/verbamesh" "$work/game"
printf '#!/bin/sh\npwd\n' >"$root/lib/verbamesh/verbamesh"
chmod +x "$root/lib/verbamesh/verbamesh"
ran=$(env -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$work/home" "$root/games/verbamesh") ||
  fail "the launcher did not start the game"
[[ $ran == "$work/home/.local/share/verbamesh/en-de" ]] || fail "the game ran in '$ran'"
cmp -s "$source/data/en-de/nouns.dic" "$work/home/.local/share/verbamesh/en-de/nouns.dic" ||
  fail "the player's folder was not filled from share/games"
mv "$work/game" "$root/lib/verbamesh/verbamesh"

# The uninstall target leaves nothing behind but folders others share.
DESTDIR=$work/stage cmake --build "$build" --target uninstall >/dev/null
left=$(find "$work/stage" -type f)
[[ -z $left ]] || fail "left after uninstall: $left"
for f in lib/verbamesh share/games/verbamesh; do
  [[ ! -e $root/$f ]] || fail "left after uninstall: the folder $f"
done

((problems == 0)) || exit 1
echo "installed into games/ and share/games/ and removed again"

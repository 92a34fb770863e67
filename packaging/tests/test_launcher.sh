#!/usr/bin/env bash
# The installed launcher ($1: staging folder) gives the player a word-list folder of their own: it
# makes and fills it once, starts the game there, and never overwrites or restores a player's file.
# A stub game that records its working directory stands in for the real one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
fail() { echo "FAIL: $*" >&2; problems=$((problems + 1)); }

# A prefix with the installed launcher, the stub game and the fixture word lists.
prefix="$work/game prefix"
mkdir -p "$prefix/bin" "$prefix/lib/verbamesh" "$prefix/share/verbamesh/en-de"
cp "$1/usr/bin/verbamesh" "$prefix/bin/"
cp "$here"/fixtures/* "$prefix/share/verbamesh/en-de/"
cat >"$prefix/lib/verbamesh/verbamesh" <<'STUB'
#!/bin/sh
pwd -P >"$STUB_LOG"
exit 7
STUB
chmod +x "$prefix/lib/verbamesh/verbamesh"
export STUB_LOG=$work/cwd.log

home="$work/home of player"
mkdir -p "$home"
folder=$home/.local/share/verbamesh

# Runs the launcher ($1, default the installed one) and checks that the game ran in folder $2.
start() {
  local launcher=${1:-$prefix/bin/verbamesh} expected=$2 rc=0
  rm -f "$STUB_LOG"
  (cd "$work" && HOME=$home "$launcher") || rc=$?
  ((rc == 7)) || fail "the game's exit status 7 came back as $rc"
  [[ -f $STUB_LOG && $(cat "$STUB_LOG") == "$(cd "$expected" && pwd -P)" ]] ||
    fail "the game did not run in $expected (ran in: $(cat "$STUB_LOG" 2>/dev/null))"
}
same_as_shipped() {
  cmp -s "$prefix/share/verbamesh/en-de/$1" "$folder/$1" || fail "$1 is not the shipped one"
}

# First start, without XDG_DATA_HOME: the folder is made and holds every shipped file.
unset XDG_DATA_HOME
start "" "$folder"
for name in nouns.dic animals.dic charset.nor readme.doc; do same_as_shipped "$name"; done
[[ -w $folder/nouns.dic ]] || fail "the player cannot change the copied nouns.dic"

# The player changes one list, deletes another and writes one of their own.
echo "sun - sole" >"$folder/nouns.dic"
rm "$folder/animals.dic"
echo "red - rosso" >"$folder/colours.dic"
start "" "$folder"
[[ $(cat "$folder/nouns.dic") == "sun - sole" ]] || fail "the player's nouns.dic was overwritten"
[[ ! -e $folder/animals.dic ]] || fail "the deleted animals.dic came back"
[[ $(cat "$folder/colours.dic") == "red - rosso" ]] || fail "the player's own list was touched"

# A later version ships one list more and a changed guide: the new list comes, the guide stays.
echo "tree - albero" >"$prefix/share/verbamesh/en-de/plants.dic"
echo "A newer guide." >"$prefix/share/verbamesh/en-de/readme.doc"
start "" "$folder"
same_as_shipped plants.dic
cmp -s "$here/fixtures/readme.doc" "$folder/readme.doc" || fail "the copied guide was replaced"
parts=("$folder"/.*.part)
[[ ! -e ${parts[0]} ]] || fail "a temporary copy was left behind: ${parts[*]}"

# Started through a link, as from another PATH folder, it still finds the game and the lists.
mkdir -p "$work/links"
ln -s "$prefix/bin/verbamesh" "$work/links/verbamesh"
start "$work/links/verbamesh" "$folder"

# XDG_DATA_HOME moves the folder; a relative one is invalid and ignored.
export XDG_DATA_HOME=$work/xdg
start "" "$XDG_DATA_HOME/verbamesh"
cmp -s "$prefix/share/verbamesh/en-de/nouns.dic" "$XDG_DATA_HOME/verbamesh/nouns.dic" ||
  fail "nouns.dic was not copied under XDG_DATA_HOME"
export XDG_DATA_HOME=relative/data
start "" "$folder"
[[ ! -e $work/relative ]] || fail "a relative XDG_DATA_HOME was used"
unset XDG_DATA_HOME

# A folder the player made before the first start keeps its own nouns.dic and gains the rest.
home="$work/second player"
folder=$home/.local/share/verbamesh
mkdir -p "$folder"
echo "moon - luna" >"$folder/nouns.dic"
start "" "$folder"
[[ $(cat "$folder/nouns.dic") == "moon - luna" ]] || fail "an existing nouns.dic was overwritten"
same_as_shipped animals.dic

if ((problems)); then exit 1; fi
echo "launcher: folder made, filled once, player's files kept"

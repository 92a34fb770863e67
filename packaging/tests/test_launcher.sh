#!/usr/bin/env bash
# The installed launcher ($1: staging folder) starts the game on a language pair in the player's own
# folder of that pair: it makes and fills the folder once, remembers the pair, moves the lists of
# version 1.0 into place, and never writes through a link or over a file it did not make. A stub
# game that records its working directory stands in for the real one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
# Other users may enter, for the cases that need a player without root's rights.
chmod 755 "$work"
problems=0
fail() { echo "FAIL: $*" >&2; problems=$((problems + 1)); }
# No display either: the stub needs none, and --help, --version and --list must answer without one.
unset XDG_DATA_HOME XDG_STATE_HOME DISPLAY WAYLAND_DISPLAY

# A prefix with the installed launcher, the stub game and the fixture pairs: en-de and en-fr are
# installed, the table's en-xx is not.
prefix="$work/game prefix"
mkdir -p "$prefix/bin" "$prefix/lib/verbamesh" "$prefix/share"
cp "$1/usr/bin/verbamesh" "$prefix/bin/"
cp -R "$here/fixtures" "$prefix/share/verbamesh"
shipped=$prefix/share/verbamesh
cat >"$prefix/lib/verbamesh/verbamesh" <<'STUB'
#!/bin/sh
pwd -P >"$STUB_LOG"
exit 7
STUB
chmod +x "$prefix/lib/verbamesh/verbamesh"
export STUB_LOG=$work/cwd.log
launcher=$prefix/bin/verbamesh
as_player=()

# A player's home; sets home, lists (the word-list folder) and state (the remembered pair).
player() {
  home="$work/$1"
  lists=$home/.local/share/verbamesh
  state=$home/.local/state/verbamesh/language
  mkdir -p "$home"
}

# Runs the launcher ($launcher, as $as_player) with the arguments given; sets rc, out, err and ran,
# the game's working directory (empty when it did not run).
launch() {
  rm -f "$STUB_LOG"
  rc=0
  (cd "$work" && "${as_player[@]}" env HOME="$home" "$launcher" "$@") >"$work/out" 2>"$work/err" ||
    rc=$?
  out=$(<"$work/out") err=$(<"$work/err") ran=$(cat "$STUB_LOG" 2>/dev/null || true)
}
# The last launch ($what) started the game in folder $1.
played_in() {
  ((rc == 7)) || fail "$what: the game's exit status 7 came back as $rc: $err"
  [[ $ran == "$(cd "$1" && pwd -P)" ]] || fail "$what: the game ran in '${ran:-nowhere}', not in $1"
}
# The last launch ($what) stopped with status $1 before the game, saying $2 on standard error.
refused() {
  ((rc == $1)) || fail "$what: exit status $rc, not $1"
  [[ -z $ran ]] || fail "$what: the game started"
  [[ $err == *"$2"* ]] || fail "$what: standard error lacks '$2': $err"
}
remembered() { cat "$state" 2>/dev/null || true; }
same_as_shipped() {
  cmp -s "$shipped/$1" "$lists/$1" || fail "$what: $1 is not the shipped one"
}
# Hidden files of folder $1 other than .shipped-files and the names given: temporary files left.
no_leftovers() {
  local f name
  for f in "$1"/.[!.]* "$1"/..?*; do
    name=${f##*/}
    [[ -e $f || -L $f ]] && [[ " .shipped-files ${*:2} " != *" $name "* ]] &&
      fail "$what: left behind in $1: $name"
  done
  return 0
}

# --- One player's folders over several starts ---
player "home of player"
what="first start"
launch
played_in "$lists/en-de"
for name in nouns.dic animals.dic charset.nor readme.doc; do same_as_shipped "en-de/$name"; done
[[ -w $lists/en-de/nouns.dic ]] || fail "$what: the player cannot change the copied nouns.dic"
[[ $(remembered) == en-de ]] || fail "$what: en-de was not remembered"
no_leftovers "$lists/en-de"

what="the player's changes"
echo "sun - sole" >"$lists/en-de/nouns.dic"
rm "$lists/en-de/animals.dic"
echo "red - rosso" >"$lists/en-de/colours.dic"
launch
played_in "$lists/en-de"
[[ $(<"$lists/en-de/nouns.dic") == "sun - sole" ]] || fail "$what: nouns.dic was overwritten"
[[ ! -e $lists/en-de/animals.dic ]] || fail "$what: the deleted animals.dic came back"
[[ $(<"$lists/en-de/colours.dic") == "red - rosso" ]] || fail "$what: the player's own list changed"

what="a later version"
echo "tree - albero" >"$shipped/en-de/plants.dic"
echo "A newer guide." >"$shipped/en-de/readme.doc"
launch
played_in "$lists/en-de"
same_as_shipped en-de/plants.dic
cmp -s "$here/fixtures/en-de/readme.doc" "$lists/en-de/readme.doc" ||
  fail "$what: the copied guide was replaced"

what="started through a link"
mkdir -p "$work/links"
ln -s "$launcher" "$work/links/verbamesh"
launcher=$work/links/verbamesh launch
played_in "$lists/en-de"

what="--language en-fr"
launch --language en-fr
played_in "$lists/en-fr"
same_as_shipped en-fr/nouns.dic
[[ $(remembered) == en-fr ]] || fail "$what: en-fr was not remembered"
what="the remembered pair"
launch
played_in "$lists/en-fr"

# Folders of the player's own: one with a nouns.dic is a pair; one without, or a hidden one, is not.
mkdir -p "$lists/my lists" "$lists/notes" "$lists/.hidden"
echo "cat - kot" >"$lists/my lists/nouns.dic"
echo "cat - kot" >"$lists/.hidden/nouns.dic"
what="--list"
launch --list
((rc == 0)) && [[ -z $ran ]] || fail "$what: exit status $rc, game ran in '$ran'"
expected="en-de  English clues, German answers
en-fr  English clues, French answers
my lists  your own word lists"
[[ $out == "$expected" ]] || fail "$what printed:
$out"
what="--language 'my lists'"
launch --language="my lists"
played_in "$lists/my lists"
[[ $(ls -A "$lists/my lists") == nouns.dic ]] || fail "$what: files were added to the folder"

# Names that are no pair: not installed, not there, paths, hidden folders. Nothing starts, and the
# remembered pair stays.
for name in en-xx nowhere notes "" . .. .hidden ../verbamesh/en-de en-de/ "$lists/en-de"; do
  what="--language '$name'"
  launch --language "$name"
  refused 2 "there are: en-de, en-fr, my lists"
done
[[ $(remembered) == "my lists" ]] || fail "a refused pair changed the remembered one"

for args in "--frobnicate" "en-de" "--language" "--list extra"; do
  what="verbamesh $args"
  # shellcheck disable=SC2086 # the arguments are split on purpose
  launch $args
  refused 2 "verbamesh --help"
done

what="the remembered pair is gone"
rm -r "$lists/my lists"
launch
played_in "$lists/en-de"
[[ $err == *"'my lists', is gone"* ]] || fail "$what: no warning: $err"

# --- Answers that create nothing ---
player "home without folders"
for args in "--help" "--version" "--list" "--language en-fr --help"; do
  what="verbamesh $args"
  # shellcheck disable=SC2086
  launch $args
  ((rc == 0)) && [[ -z $ran && -n $out ]] || fail "$what: exit status $rc, game ran in '$ran'"
  [[ -z $(find "$home" -mindepth 1) ]] || fail "$what created $(find "$home" -mindepth 1)"
done
launch --version
[[ $out =~ ^verbamesh\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version printed: $out"
launch --help
[[ $out == Usage:\ verbamesh* ]] || fail "--help printed: $out"

# --- XDG_DATA_HOME and XDG_STATE_HOME move the folders; relative ones are invalid and ignored ---
player "home with xdg"
what="absolute XDG folders"
XDG_DATA_HOME=$work/xdg-data XDG_STATE_HOME=$work/xdg-state launch --language en-fr
played_in "$work/xdg-data/verbamesh/en-fr"
[[ $(<"$work/xdg-state/verbamesh/language") == en-fr ]] || fail "$what: not remembered there"
what="relative XDG folders"
XDG_DATA_HOME=relative/data XDG_STATE_HOME=relative/state launch
played_in "$lists/en-de"
[[ ! -e $work/relative && -f $state ]] || fail "$what were used"

# --- The upgrade from version 1.0 ---
# A 1.0 folder: the lists directly in the word-list folder, nouns.dic changed, animals.dic deleted,
# a list of the player's own and a link to one outside, and a folder with a pair of the player's
# own. An interrupted upgrade left nouns.dic in the temporary folder; the next start goes on.
echo "bird - ptak" >"$work/linked.dic"
# Every file's name and content in folder $1, links followed.
contents() {
  (cd "$1" && for f in * .shipped-files; do [[ -d $f ]] || { echo "$f"; cat "$f"; }; done)
}
for variant in plain interrupted; do
  player "player of 1.0, $variant"
  what="upgrade, $variant"
  mkdir -p "$lists/polski"
  (cd "$shipped/en-de" && ls) >"$lists/.shipped-files"
  cp "$shipped/en-de/charset.nor" "$shipped/en-de/readme.doc" "$shipped/en-de/plants.dic" "$lists/"
  echo "sun - Sonne" >"$lists/nouns.dic"
  echo "red - rot" >"$lists/colours.dic"
  echo "cat - kot" >"$lists/polski/nouns.dic"
  ln -s ../../../../linked.dic "$lists/linked.dic"
  before=$(contents "$lists")
  if [[ $variant == interrupted ]]; then
    mkdir "$lists/.en-de.upgrade"
    mv "$lists/nouns.dic" "$lists/.en-de.upgrade/"
  fi
  launch
  played_in "$lists/en-de"
  after=$(contents "$lists/en-de")
  [[ $after == "$before" ]] || fail "$what: en-de holds
$after
instead of
$before"
  [[ $(ls -A "$lists") == $'en-de\npolski' ]] || fail "$what: left $(ls -A "$lists")"
  launch --list
  [[ $out == *"polski  your own word lists"* ]] || fail "$what: the player's folder is no pair"
done

# --- Never through a link, never over a file the launcher did not make ---
player "player with links"
what="a stale link at the old temporary name"
mkdir -p "$lists/en-de"
echo "keep me" >"$work/outside.txt"
ln -s "$work/outside.txt" "$lists/en-de/.nouns.dic.part"
ln -s "$work/made through a link" "$lists/en-de/animals.dic"
launch
played_in "$lists/en-de"
[[ $(<"$work/outside.txt") == "keep me" ]] || fail "$what: the file it points to was written"
[[ ! -e "$work/made through a link" ]] || fail "$what: a dangling link was written through"
same_as_shipped en-de/nouns.dic
no_leftovers "$lists/en-de" .nouns.dic.part

what="a record of the copied files that is no file"
player "player with a pipe"
mkdir -p "$lists/en-de"
mkfifo "$lists/en-de/.shipped-files"
launch
played_in "$lists/en-de"
[[ $err == *"cannot read $lists/en-de/.shipped-files"* ]] || fail "$what: no warning: $err"
[[ -z $(ls "$lists/en-de") ]] || fail "$what: files were copied without knowing the deleted ones"

what="an interrupted copy"
player "player interrupted"
mkdir -p "$work/fake"
printf '#!/bin/sh\nkill -TERM "$PPID"\nexit 1\n' >"$work/fake/cp"
chmod +x "$work/fake/cp"
PATH="$work/fake:$PATH" launch
((rc == 143)) && [[ -z $ran ]] || fail "$what: exit status $rc, game ran in '$ran'"
no_leftovers "$lists/en-de"

# A read-only folder or one that cannot be made: a warning, and the game starts. Root may write
# anywhere, so as root these run as the user nobody.
if ((EUID == 0)); then as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
player "player read-only"
mkdir -p "$home/locked"
((${#as_player[@]} == 0)) || chown -R 65534:65534 "$home"
export STUB_LOG=$home/cwd.log
what="a read-only folder and a newly shipped list"
launch
echo "moon - luna" >"$shipped/en-de/sky.dic"
chmod a-w "$lists/en-de"
launch
played_in "$lists/en-de"
[[ $err == *"cannot copy sky.dic"* ]] || fail "$what: no warning: $err"
[[ ! -e $lists/en-de/sky.dic ]] || fail "$what: the folder was written"
what="a word-list folder that cannot be made"
chmod a-w "$home/locked"
XDG_DATA_HOME=$home/locked launch --language en-fr
played_in "$shipped/en-fr"
[[ $err == *"cannot make $home/locked/verbamesh/en-fr"* ]] || fail "$what: no warning: $err"

if ((problems)); then exit 1; fi
echo "launcher: pairs listed, chosen, remembered; folders filled once; 1.0 lists moved; no link used"

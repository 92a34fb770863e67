#!/usr/bin/env bash
# The installed launcher ($1: staging folder) starts the game on a language pair in the player's own
# folder of that pair: it makes and fills the folder once, remembers the pair, moves the lists of
# version 1.0 into place, and never writes through a link or over a file it did not make. A stub
# game that records its working directory stands in for the real one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'umount "$work/small" 2>/dev/null || true; chmod -R u+w "$work"; rm -rf "$work"' EXIT
# Other users may enter, for the cases that need a player without root's rights.
chmod 755 "$work"
# A sanitizer build names its suppression files in the source tree, which such a player may not
# reach (a clone in root's home), and a sanitizer that cannot read them stops the program at once:
# they are read from copies in the scratch folder.
for var in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  value=${!var-}
  [[ $value =~ (^|:)suppressions=([^:]+) ]] || continue
  file=${BASH_REMATCH[2]}
  [[ -r $file ]] || continue
  cp "$file" "$work/$var.supp"
  chmod 644 "$work/$var.supp"
  export "$var=${value/suppressions=$file/suppressions=$work/$var.supp}"
done
problems=0
fail() { echo "FAIL: $*" >&2; problems=$((problems + 1)); }
# No display either: the stub needs none, and --help, --version and --list must answer without one.
unset XDG_DATA_HOME XDG_STATE_HOME DISPLAY WAYLAND_DISPLAY
# The messages the cases look for are English; the locale cases below choose their own.
export LC_ALL=C.UTF-8
unset LANGUAGE

# A prefix with the installed launcher, the stub game and the fixture pairs: en-de and en-fr are
# installed, the table's en-xx is not.
prefix="$work/game prefix"
mkdir -p "$prefix/bin" "$prefix/lib/verbamesh" "$prefix/share"
cp "$1/usr/bin/verbamesh" "$prefix/bin/"
cp -R "$here/fixtures" "$prefix/share/verbamesh"
cp -R "$1/usr/share/verbamesh/translations" "$prefix/share/verbamesh/"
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
  home_env=(HOME="$home")
  mkdir -p "$home"
}

# Runs the launcher ($launcher, as $as_player) with the arguments given; sets rc, out, err and ran,
# the game's working directory (empty when it did not run).
launch() {
  rm -f "$STUB_LOG"
  rc=0
  (cd "$work" && "${as_player[@]}" env "${home_env[@]}" "$launcher" "$@") >"$work/out" 2>"$work/err" ||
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
# Every file of the fixture's pair $1 is in the player's folder as shipped.
all_as_shipped() {
  local f
  for f in "$here/fixtures/$1"/*; do same_as_shipped "$1/${f##*/}"; done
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
all_as_shipped en-de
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
# A name is checked as a whole: a line feed, a leading dash or more than 64 bytes make no pair.
long=$(printf 'x%.0s' {1..65})
for name in en-xx nowhere notes "" . .. .hidden ../verbamesh/en-de en-de/ "$lists/en-de" \
  $'en-de\nx' $'en-de\n' -en-de "$long"; do
  what="--language '$name'"
  launch --language "$name"
  refused 2 "there are: en-de, en-fr, my lists"
done
for f in "$lists"/*$'\n'* "$lists/$long" "$lists/-en-de"; do
  [[ ! -e $f ]] || fail "a refused name made $f"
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

# --- The messages in the locale's language, from the installed catalogues ---
# Each case: the environment, the arguments, then a text that standard output or standard error
# holds.
player_env=("${home_env[@]}")
while IFS='|' read -r environment args expected; do
  what="$environment verbamesh $args"
  read -ra locale <<<"$environment"
  home_env=("${player_env[@]}" LC_ALL= "${locale[@]}")
  # shellcheck disable=SC2086 # the arguments are split on purpose
  launch $args
  [[ $out$'\n'$err == *"$expected"* ]] || fail "$what printed: $out$err"
done <<'CASES'
LANGUAGE=de LANG=de_DE.UTF-8|--help|Aufruf: verbamesh [--language PAAR]
LANG=de_DE.UTF-8|--help|  --list           die vorhandenen Sprachpaare nennen
LANGUAGE=de LC_ALL=C|--help|Usage: verbamesh [--language PAIR]
LANG=pl_PL.UTF-8|--frobnicate|verbamesh: nieznana opcja: --frobnicate
LANGUAGE=xx:fr LANG=de_DE.UTF-8|--language|verbamesh: --language demande une paire
CASES
home_env=("${player_env[@]}")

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
# Makes the word-list folder of the player a 1.0 one; sets before, its files.
folder_of_1_0() {
  mkdir -p "$lists/polski"
  (cd "$shipped/en-de" && ls) >"$lists/.shipped-files"
  cp "$shipped/en-de/charset.nor" "$shipped/en-de/readme.doc" "$shipped/en-de/plants.dic" "$lists/"
  echo "sun - Sonne" >"$lists/nouns.dic"
  echo "red - rot" >"$lists/colours.dic"
  echo "cat - kot" >"$lists/polski/nouns.dic"
  ln -s ../../../../linked.dic "$lists/linked.dic"
  before=$(contents "$lists")
}
# The lists of 1.0 are in en-de as they were, and nothing else is left.
upgraded() {
  after=$(contents "$lists/en-de")
  [[ $after == "$before" ]] || fail "$what: en-de holds
$after
instead of
$before"
  [[ $(ls -A "$lists") == $'en-de\npolski' ]] || fail "$what: left $(ls -A "$lists")"
}
# Interrupted: nouns.dic already moved; link made: also the link made anew in the staging folder,
# the old one not yet removed.
for variant in plain interrupted "link made"; do
  player "player of 1.0, $variant"
  what="upgrade, $variant"
  folder_of_1_0
  if [[ $variant != plain ]]; then
    mkdir "$lists/.en-de.upgrade"
    mv "$lists/nouns.dic" "$lists/.en-de.upgrade/"
  fi
  [[ $variant != "link made" ]] || ln -s ../../../../../linked.dic "$lists/.en-de.upgrade/linked.dic"
  launch
  played_in "$lists/en-de"
  upgraded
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

# SIGTERM as the first copy is about to be put into place: the copy in the making goes, the names
# recorded for it stay pending, and the next start puts them in place.
what="an interrupted copy"
player "player interrupted"
as_player=(strace -f -qq -o /dev/null -e trace=link -e inject=link:signal=TERM:error=EIO)
launch
as_player=()
((rc == 143)) && [[ -z $ran ]] || fail "$what: exit status $rc, game ran in '$ran'"
no_leftovers "$lists/en-de" .shipped-pending
launch
played_in "$lists/en-de"
all_as_shipped en-de
no_leftovers "$lists/en-de"

# --- An unlucky player: starts together, kills, odd names and files, a full disk, odd HOMEs ---
# The folder of a complete first start of en-de: every shipped file, each name recorded once.
first_start_complete() {
  local name
  for name in $(cd "$shipped/en-de" && ls); do same_as_shipped "en-de/$name"; done
  [[ $(<"$lists/en-de/.shipped-files") == "$(cd "$shipped/en-de" && ls)" ]] ||
    fail "$what: the record holds $(tr '\n' ' ' <"$lists/en-de/.shipped-files")"
  no_leftovers "$lists/en-de"
  no_leftovers "$lists"
}

# Launchers started together (a double-click on the menu entry) wait for each other: every game
# starts on the whole folder, nobody warns but the one that moved the lists of 1.0, and a list
# deleted afterwards stays deleted.
together() {
  local count=$1 kind=$2 trial=$3 i
  player "together $kind $count $trial"
  what="$count launchers together on a $kind folder, trial $trial"
  [[ $kind == fresh ]] || folder_of_1_0
  for ((i = 0; i < count; i++)); do
    (
      status=0
      cd "$work" && STUB_LOG=$home/cwd.$i env "${home_env[@]}" "$launcher" \
        >"$home/out.$i" 2>"$home/err.$i" || status=$?
      echo $status >"$home/rc.$i"
    ) &
  done
  wait
  local warnings=""
  for ((i = 0; i < count; i++)); do
    [[ $(<"$home/rc.$i") == 7 && $(<"$home/cwd.$i") == "$(cd "$lists/en-de" && pwd -P)" ]] ||
      fail "$what: launcher $i ended with $(<"$home/rc.$i") in '$(cat "$home/cwd.$i")'"
    warnings+=$(<"$home/err.$i")
  done
  if [[ $kind == fresh ]]; then
    [[ -z $warnings ]] || fail "$what: warned $warnings"
    first_start_complete
    rm "$lists/en-de/animals.dic"
  else
    [[ $warnings == "verbamesh: the word lists of version 1.0 are now in $lists/en-de" ]] ||
      fail "$what: warned $warnings"
    upgraded
  fi
  launch
  [[ ! -e $lists/en-de/animals.dic ]] || fail "$what: the deleted animals.dic came back"
}
for kind in fresh 1.0; do
  for count in 2 5; do
    for trial in {1..10}; do together $count $kind $trial; done
  done
done

# A launcher killed at a random moment of a first start, an update (a file shipped anew) or an
# upgrade: the next start completes the folder and leaves the player's files as they were.
prepare_kill() {
  case $1 in
    "first start") ;;
    update)
      launch
      echo "sun - Sonne" >"$lists/en-de/nouns.dic"
      rm "$lists/en-de/animals.dic" "$lists/en-de/readme.doc"
      grep -vx readme.doc "$lists/en-de/.shipped-files" >"$work/record"
      cp "$work/record" "$lists/en-de/.shipped-files"
      ;;
    upgrade) folder_of_1_0 ;;
  esac
}
killed_and_completed() {
  case $1 in
    "first start") first_start_complete ;;
    update)
      [[ $(<"$lists/en-de/nouns.dic") == "sun - Sonne" ]] || fail "$what: nouns.dic changed"
      [[ ! -e $lists/en-de/animals.dic ]] || fail "$what: the deleted animals.dic came back"
      same_as_shipped en-de/readme.doc
      [[ $(sort "$lists/en-de/.shipped-files") == "$(cd "$shipped/en-de" && ls | sort)" ]] ||
        fail "$what: the record holds $(tr '\n' ' ' <"$lists/en-de/.shipped-files")"
      no_leftovers "$lists/en-de"
      ;;
    upgrade) upgraded ;;
  esac
}
player "timing a start"
started=$(date +%s%N)
(cd "$work" && env "${home_env[@]}" "$launcher" >/dev/null 2>&1) || true
span=$((($(date +%s%N) - started) / 1000))
echo "a first start takes $span µs; the kills come at random moments within that time"
for case in "first start" update upgrade; do
  landed=0
  for trial in {1..20}; do
    player "killed in $case $trial"
    what="killed in $case, trial $trial"
    prepare_kill "$case"
    signal=TERM
    ((trial % 2)) || signal=KILL
    (cd "$work" && exec env "${home_env[@]}" "$launcher" >/dev/null 2>&1) &
    pid=$!
    delay=$(((RANDOM * 32768 + RANDOM) % span))
    sleep "$((delay / 1000000)).$(printf '%06d' $((delay % 1000000)))"
    kill -s $signal $pid 2>/dev/null || true
    wait $pid 2>/dev/null && status=0 || status=$?
    ((status == 7)) || landed=$((landed + 1))
    launch
    played_in "$lists/en-de"
    [[ $err != *"another start"* && $err != *cannot* ]] || fail "$what: the next start warned $err"
    killed_and_completed "$case"
  done
  echo "killed in $case: $landed of 20 kills landed before the game"
done

what="a 2 GB state file"
player "player with a large state file"
mkdir -p "${state%/*}"
truncate -s 2G "$state"
started=$(date +%s%N)
launch
echo "$what: the game started after $((($(date +%s%N) - started) / 1000000)) ms"
played_in "$lists/en-de"
[[ $err == *"$state is longer than 256 bytes; it is ignored"* ]] || fail "$what: no warning: $err"
[[ $(remembered) == en-de ]] || fail "$what: the started pair was not remembered"

# The staging name of the upgrade taken by a file: the game plays the lists of 1.0 where they are,
# at every start, and no fresh en-de hides them.
what="a staging name taken by a file"
player "player of 1.0 with a blocked staging name"
folder_of_1_0
echo "not a folder" >"$lists/.en-de.upgrade"
for attempt in 1 2; do
  launch
  played_in "$lists"
  [[ $err == *"cannot move the word lists of version 1.0 into $lists/en-de"* ]] ||
    fail "$what, start $attempt: no warning: $err"
  [[ ! -e $lists/en-de && $(contents "$lists") == "$before" ]] || fail "$what: the lists changed"
done

# A lock held by a launcher that does not finish: the next one waits a few seconds, then starts the
# game on the folder as it is and says so.
what="a lock held by another start"
player "player with a busy folder"
launch
echo "a launcher that hangs" >"$lists/.verbamesh.lock"
mv "$lists/en-de/readme.doc" "$work/readme of a busy folder"
grep -vx readme.doc "$lists/en-de/.shipped-files" >"$work/record"
cp "$work/record" "$lists/en-de/.shipped-files"
launch
played_in "$lists/en-de"
[[ $err == *"another start is filling $lists; the game starts on the folder as it is"* ]] ||
  fail "$what: no warning: $err"
[[ ! -e $lists/en-de/readme.doc ]] || fail "$what: the folder was filled without the lock"

# HOME unset or relative: the XDG folders alone do, and a relative HOME makes nothing.
player "player without HOME"
what="HOME unset, XDG_DATA_HOME set"
home_env=(-u HOME XDG_DATA_HOME="$home/data")
launch
played_in "$home/data/verbamesh/en-de"
[[ -z $err ]] || fail "$what: warned $err"
what="HOME unset, both XDG folders set"
home_env=(-u HOME XDG_DATA_HOME="$home/data" XDG_STATE_HOME="$home/state")
launch --language en-fr
played_in "$home/data/verbamesh/en-fr"
[[ $(<"$home/state/verbamesh/language") == en-fr ]] || fail "$what: en-fr was not remembered"
for variant in unset relative; do
  what="HOME $variant, no XDG folder"
  home_env=(-u HOME)
  [[ $variant == unset ]] || home_env=(HOME=relative-home)
  launch
  refused 2 "HOME is not set, or not an absolute path"
done
what="a relative HOME and XDG_DATA_HOME"
home_env=(HOME=relative-home XDG_DATA_HOME="$home/data")
launch --language en-fr
played_in "$home/data/verbamesh/en-fr"
[[ ! -e $work/relative-home ]] || fail "$what: folders were made under the current directory"

# A full small disk: a copy is never in place without its name recorded, so a list the player
# deletes before space is freed does not come back, and what could not be copied comes once there
# is space. Each page of the disk holds one small file.
small=$work/small
mkdir -p "$small"
if ((EUID == 0)) && mount -t tmpfs -o size=64k,mode=755 tmpfs "$small" 2>/dev/null; then
  for free in 0 1 2 3 4 6; do
    what="a full disk with $free pages free"
    player "player with a full disk $free"
    home_env=(HOME="$home" XDG_DATA_HOME="$small/$free")
    lists=$small/$free/verbamesh
    for ((i = 0; i < free; i++)); do echo >"$small/reserve.$i"; done
    dd if=/dev/zero of="$small/filler" bs=4k 2>/dev/null || true
    rm -f "$small"/reserve.*
    launch
    ((rc == 7)) || fail "$what: the game did not start: $err"
    deleted=""
    for f in "$lists/en-de"/*; do
      [[ -e $f ]] || continue
      grep -Fqx "${f##*/}" "$lists/en-de/.shipped-files" 2>/dev/null ||
        fail "$what: ${f##*/} copied but not recorded"
      [[ -n $deleted ]] || deleted=${f##*/}
    done
    [[ -z $deleted ]] || rm "$lists/en-de/$deleted"
    rm "$small/filler"
    launch
    played_in "$lists/en-de"
    for name in $(cd "$shipped/en-de" && ls); do
      [[ $name == "$deleted" ]] || same_as_shipped "en-de/$name"
    done
    [[ -z $deleted || ! -e $lists/en-de/$deleted ]] || fail "$what: the deleted $deleted came back"
    no_leftovers "$lists/en-de"
    rm -rf "${small:?}/$free"
  done
  umount "$small"
else
  echo "note: no small tmpfs could be mounted here; the full-disk case did not run"
fi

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
what="a pair folder without permissions"
chmod a+w "$lists/en-de"
chmod 000 "$lists/en-de"
launch
played_in "$shipped/en-de"
[[ $err == *"cannot enter $lists/en-de; the game starts on the shipped word lists of en-de"* ]] ||
  fail "$what: no warning: $err"
chmod 755 "$lists/en-de"

what="a read-only folder of version 1.0"
player "player of 1.0 read-only"
export STUB_LOG=$home/cwd.log
folder_of_1_0
((${#as_player[@]} == 0)) || chown -R 65534:65534 "$home"
chmod a-w "$lists"
launch
played_in "$lists"
[[ $err == *"cannot move the word lists of version 1.0 into $lists/en-de"* ]] ||
  fail "$what: no warning: $err"
[[ ! -e $lists/en-de && $(contents "$lists") == "$before" ]] || fail "$what: the lists changed"
chmod u+w "$lists"

player "player read-only"
export STUB_LOG=$home/cwd.log
what="a word-list folder that cannot be made"
chmod a-w "$home/locked"
XDG_DATA_HOME=$home/locked launch --language en-fr
played_in "$shipped/en-fr"
[[ $err == *"cannot make $home/locked/verbamesh/en-fr"* ]] || fail "$what: no warning: $err"

if ((problems)); then exit 1; fi
echo "launcher: pairs listed, chosen, remembered; folders filled once; 1.0 lists moved; no link used"

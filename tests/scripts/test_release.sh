#!/usr/bin/env bash
# scripts/release.sh makes the same tarball twice from a clone of the repository ($1): the tracked
# files but debian/ under verbamesh-VERSION/, with SOURCE_DATE_EPOCH as every time stamp; it
# refuses a version that is not the project's and a tree with changes not committed.
set -euo pipefail
source "$(dirname "$0")/needs.sh"
needs git:git xz:xz-utils
repo=$1
git -C "$repo" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "SKIP: $repo is no git clone (a release tarball): there is nothing to release from"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0
fail() { echo "FAIL: $*"; problems=$((problems + 1)); }

git clone -q "$repo" "$work/clone"
version=$(sed -nE 's/^project\([^)]* VERSION ([0-9.]+).*/\1/p' "$work/clone/CMakeLists.txt")
mkdir "$work/one" "$work/two"
SOURCE_DATE_EPOCH=1798588800 "$work/clone/scripts/release.sh" "$version" "$work/one" >/dev/null
touch "$work/clone/README.md"  # a later checkout: other times in the tree
sleep 1
SOURCE_DATE_EPOCH=1798588800 "$work/clone/scripts/release.sh" "$version" "$work/two" >/dev/null
tarball=verbamesh-$version.tar.xz
cmp -s "$work/one/$tarball" "$work/two/$tarball" || fail "two runs gave different tarballs"

listed=$(tar -tJf "$work/one/$tarball" | LC_ALL=C sort)
expected=$(git -C "$work/clone" ls-files | grep -v '^debian/' | sed "s|^|verbamesh-$version/|" |
  LC_ALL=C sort)
[[ $listed == "$expected" ]] || fail "the tarball holds other files: $(diff <(echo "$expected") <(echo "$listed") | head)"
stamps=$(tar -tvJf "$work/one/$tarball" --utc | awk '{print $4, $5}' | sort -u)
[[ $stamps == "2026-12-30 00:00" ]] || fail "time stamps: $stamps"
owners=$(tar -tvJf "$work/one/$tarball" | awk '{print $2}' | sort -u)
[[ $owners == 0/0 ]] || fail "owners: $owners"
tar -xJf "$work/one/$tarball" -C "$work" "verbamesh-$version/test"
[[ -x $work/verbamesh-$version/test ]] || fail "./test is not executable in the tarball"

status=0
"$work/clone/scripts/release.sh" 0.0.1 "$work/one" >/dev/null 2>&1 || status=$?
((status != 0)) || fail "version 0.0.1 was released"
echo "# changed" >>"$work/clone/README.md"
status=0
"$work/clone/scripts/release.sh" "$version" "$work/one" >/dev/null 2>&1 || status=$?
((status != 0)) || fail "a tree with changes not committed was released"

((problems == 0)) || exit 1
echo "$tarball: the same bytes twice, the tracked files but debian/"

#!/usr/bin/env bash
# Makes the release tarball verbamesh-VERSION.tar.xz of the committed sources of this clone, in the
# current folder (or the folder given as $2): every file git tracks but debian/ (the Debian
# package's own files, which a packager adds), under the folder verbamesh-VERSION/. Two runs give
# the same bytes: names sorted, owners and modes normalised, every time stamp SOURCE_DATE_EPOCH
# (by default the time of the last commit).
# Usage: scripts/release.sh VERSION [OUTPUT_FOLDER]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
version=${1:?usage: scripts/release.sh VERSION [OUTPUT_FOLDER]}
out=$(cd "${2:-.}" && pwd)
cd "$root"

git rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  { echo "release.sh: $root is no git clone: a release is made from one" >&2; exit 1; }
project_version=$(sed -nE 's/^project\([^)]* VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
[[ $version == "$project_version" ]] ||
  { echo "release.sh: CMakeLists.txt says version $project_version, not $version" >&2; exit 1; }
# Only what is committed goes out: a change not committed would be in no clone of the release.
[[ -z $(git status --porcelain --untracked-files=no) ]] ||
  { echo "release.sh: commit or drop the changes first:" >&2; git status --short >&2; exit 1; }

epoch=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
name=verbamesh-$version
tarball=$out/$name.tar.xz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git ls-files -z | grep -zv '^debian/' >"$work/files"
# The tracked files as committed, without the executable bits lost or added by a checkout.
git archive --format=tar HEAD | tar -xf - -C "$work" --one-top-level="$name"
(cd "$work" && sed -z "s|^|$name/|" files |
  tar --create --null --no-recursion --sort=name --format=posix --files-from=- \
    --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
    --mtime="@$epoch" --owner=0 --group=0 --numeric-owner --mode='go-w,u+rw,a+rX' |
  xz -9e -T1 >"$tarball")
echo "$tarball"

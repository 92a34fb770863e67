#!/usr/bin/env bash
# A user who is neither root nor has sudo gets the exact install line and exit code 1 from the
# shared set-up, never "sudo: command not found" ($1: the repository).
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"

# A PATH with what the set-up uses and no sudo, on a system that has none of the packages yet:
# its dpkg-query knows no package.
mkdir "$work/bin"
for tool in bash env; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
chmod 755 "$work/bin/dpkg-query"
cp "$1/scripts/setup.sh" "$work/setup.sh"
cat >"$work/caller.sh" <<CALLER
VERBAMESH_NEEDS=(build test)
VERBAMESH_EXTRA_PACKAGES=(verbamesh-no-such-package)
source "$work/setup.sh"
echo "the set-up went on"
CALLER

as_user=()
if ((EUID == 0)); then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
status=0
out=$("${as_user[@]}" env -i PATH="$work/bin" bash "$work/caller.sh" 2>&1) || status=$?
echo "$out"
[[ $status == 1 ]] || { echo "FAIL: exit code $status, not 1"; exit 1; }
# The line a root shell runs as it stands: the lists fetched first, no recommended extras.
line='^  apt-get update && apt-get install -y --no-install-recommends( [a-z0-9.+-]+)* '
grep -Eq "$line"'verbamesh-no-such-package$' <<<"$out" || { echo "FAIL: no install line"; exit 1; }
if grep -q 'command not found\|went on' <<<"$out"; then echo "FAIL: the set-up did not stop at once"; exit 1; fi
# What ./test needs is named among the missing packages.
for needed in git clang-format lintian; do
  grep -Eq "$line(.* )?$needed( |$)" <<<"$out" || { echo "FAIL: the install line lacks $needed"; exit 1; }
done
echo "without root and sudo: the install line and exit code 1"

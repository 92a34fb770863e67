#!/usr/bin/env bash
# cpack builds a Debian package from the build folder $1 (built with Debian's flags) that holds
# every installed file, owned by root with the right modes, declares the Qt libraries and the fonts
# it needs, and whose programs have Debian's hardening; data/ is $2.
set -euo pipefail
source "$(dirname "$0")/../../tests/scripts/needs.sh"
needs dpkg-shlibdeps:dpkg-dev file:file lintian:lintian hardening-check:devscripts objdump:binutils
build=$1
[[ -f $build/CPackConfig.cmake ]] || { echo "FAIL: no package build in $build"; exit 1; }
source "$(dirname "$0")/expected_files.sh" "$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
debs=("$work"/verbamesh_*.deb)
if ((${#debs[@]} != 1)) || [[ ! -f ${debs[0]} ]]; then echo "FAIL: no single verbamesh_*.deb"; exit 1; fi
deb=${debs[0]}
echo "built ${deb##*/}"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == verbamesh ]] || fail "Package is $(field Package)"
[[ $(field Architecture) == "$(dpkg --print-architecture)" ]] || fail "Architecture is $(field Architecture)"
[[ $(field Section) == education ]] || fail "Section is $(field Section)"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
depends=$(field Depends)
echo "Depends: $depends"
# Package names alone, without their versions.
names=" $(sed -E 's/ \([^)]*\)//g; s/,//g' <<<"$depends") "
for needed in libqt6widgets6 libqt6gui6 libqt6core6 fonts-liberation2 libc6 libstdc++6; do
  [[ $names == *" $needed "* ]] || fail "Depends lacks $needed"
done
[[ " $(field Recommends | tr -d ,) " == *" qt6-wayland "* ]] || fail "Recommends lacks qt6-wayland"

# Contents: every installed file under /usr, root-owned; the two programs executable by all.
dpkg-deb -c "$deb" >"$work/contents"
for f in "${expected_files[@]}" "${debian_files[@]}"; do
  grep -Eq " \./usr/$f\$" "$work/contents" || fail "not in the package: /usr/$f"
done
for f in bin/verbamesh bin/verbamesh-words lib/verbamesh/verbamesh; do
  grep -Eq "^-rwxr-xr-x root/root .* \./usr/$f\$" "$work/contents" || fail "/usr/$f is not rwxr-xr-x root"
done
if grep -v ' root/root ' "$work/contents"; then fail "files not owned by root"; fi
if grep -v ' \./usr/' "$work/contents" | grep -v ' \./$'; then fail "files outside /usr"; fi

# The word lists in the package are those of data/.
dpkg-deb -x "$deb" "$work/tree"
for name in pairs.tsv "${shipped_data[@]}"; do
  cmp -s "$2/$name" "$work/tree/usr/share/verbamesh/$name" ||
    fail "/usr/share/verbamesh/$name differs"
done

# Every compiled program has each hardening feature: PIE, stack protector, fortified functions,
# read-only relocations bound at start. Two answers of hardening-check are no fault: a program whose
# every call of memcpy and the like has a size known only at run time has no fortified call to
# find; and the control-flow marks (CET) reach no program on bookworm, whose C start-up files
# lack them, so the compiled code is checked for the marks at its branch targets instead.
for f in bin/verbamesh-words lib/verbamesh/verbamesh; do
  report=$(hardening-check --nocfprotection "$work/tree/usr/$f") ||
    if grep ': no' <<<"$report" | grep -v '(ignored)$' |
      grep -vq 'Fortify Source functions: no, only unprotected functions found!$'; then
      echo "$report"
      fail "/usr/$f lacks hardening"
    fi
  if [[ $(dpkg --print-architecture) == amd64 ]]; then
    marks=$(objdump -d "$work/tree/usr/$f" | grep -c endbr64 || true)
    ((marks > 0)) || fail "/usr/$f has no control-flow marks"
  fi
done

# Debian's own package checker: any error, warning or informational tag not overridden fails.
lintian_ok=1
tags=$(lintian --display-info --fail-on error,warning,info "$deb" 2>&1) || lintian_ok=0
tags=$(grep -v '^running with root privileges' <<<"$tags" || true)
echo "lintian: ${tags:-no tag}"
((lintian_ok)) || fail "lintian reports the tags above"

if ((problems)); then exit 1; fi
echo "package contents and dependencies as expected"

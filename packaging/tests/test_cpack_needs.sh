#!/usr/bin/env bash
# cpack stops with the names of what it lacks when dpkg-shlibdeps (dpkg-dev) or file is missing,
# instead of making a package whose Depends leave out the C library and the C++ runtime.
# Usage: test_cpack_needs.sh BUILD CPACK
set -euo pipefail
build=$1 cpack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
problems=0

# Each case: the tools on PATH, and what the message must name.
cases=(
  "|dpkg-shlibdeps (dpkg-dev), file (file)"
  "file|dpkg-shlibdeps (dpkg-dev)"
  "dpkg-shlibdeps|file (file)"
)
for row in "${cases[@]}"; do
  IFS='|' read -r tools missing <<<"$row"
  rm -rf "$work/bin" "$work/out"
  mkdir "$work/bin"
  for tool in $tools; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
  status=0
  out=$(env PATH="$work/bin" "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" 2>&1) ||
    status=$?
  if ((status == 0)); then echo "FAIL: with '$tools' only, cpack made a package"; problems=1; fi
  # CMake wraps the message: its words are compared.
  if [[ $(tr -s ' \n' '  ' <<<"$out") != *"The Debian package needs $missing: install them"* ]]; then
    echo "FAIL: with '$tools' only, cpack said: $out"
    problems=1
  fi
  if compgen -G "$work/out/*.deb" >/dev/null; then echo "FAIL: a package was left"; problems=1; fi
done
((problems == 0)) || exit 1
echo "cpack names what it lacks and makes no package"

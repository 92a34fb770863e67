#!/usr/bin/env bash
# Tests whose tools are not installed are skipped with what is missing, never failed, as in a
# packager's build chroot: each runs on a PATH that has only bash and dirname.
# Usage: test_skips_without_tools.sh REPOSITORY DISPLAY_TESTS
set -euo pipefail
repo=$1 display_tests=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/bin"
for tool in bash dirname; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
problems=0
fail() { echo "FAIL: $*"; problems=$((problems + 1)); }

# Each script, its arguments (none of which it reaches), and a tool the skip must name.
cases=(
  "packaging/tests/test_validate.sh|$work/stage|desktop-file-validate (desktop-file-utils)"
  "packaging/tests/test_deb.sh|$work/build $repo/data|lintian (lintian)"
  "packaging/tests/test_deb.sh|$work/build $repo/data|hardening-check (devscripts)"
  "packaging/tests/package_build.sh|$repo $work/build|dpkg-buildflags (dpkg-dev)"
  "tests/scripts/test_format.sh|$repo|clang-format (clang-format)"
  "tests/scripts/test_format_without_git.sh|$repo|clang-format (clang-format)"
  "tests/scripts/test_install_hooks.sh|$repo|git (git)"
  "tests/scripts/test_install_hooks.sh|$repo|clang-format (clang-format)"
  "tests/program/test_real_platform.sh|runner wayland game driver data entry $work/plugins|weston (weston)"
  "tests/program/test_real_platform.sh|runner wayland game driver data entry $work/plugins|libqwayland-generic.so (qt6-wayland)"
  "tests/program/test_real_platform.sh|runner xcb game driver data entry $work/plugins|Xvfb (xvfb)"
)
for row in "${cases[@]}"; do
  IFS='|' read -r script args tool <<<"$row"
  status=0
  # shellcheck disable=SC2086 # the arguments are split on purpose
  out=$(env -i PATH="$work/bin" bash "$repo/$script" $args 2>&1) || status=$?
  ((status == 77)) || fail "$script $args: exit code $status, not 77 (skipped): $out"
  [[ $out == "SKIP: not installed: "*"$tool"* ]] || fail "$script $args does not name $tool: $out"
done

# The tests on a real display skip every case, each with the X tools it lacks.
status=0
out=$(env -i PATH="$work/bin" "$display_tests" 2>&1) || status=$?
((status == 0)) || fail "the real-display tests: exit code $status: $out"
grep -q 'not installed: Xvfb (xvfb) xdotool (xdotool) xwd (x11-apps) xprop (x11-utils)' <<<"$out" ||
  fail "the real-display tests name no missing tool"
if grep -q '^\[  PASSED  \] [1-9]' <<<"$out"; then fail "a real-display test passed without X"; fi

((problems == 0)) || exit 1
echo "${#cases[@]} scripts and the real-display tests skip without their tools"

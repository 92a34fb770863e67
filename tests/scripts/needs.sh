# shellcheck shell=bash
# Sourced by the test scripts. `needs TOOL:PACKAGE ...` ends the test as skipped when a tool is not
# on PATH (or, given as a path, not there), naming what is missing and the Debian package that has
# it: a system without the test's tools, such as a packager's build chroot, skips the test rather
# than failing it. CTest counts the exit code as a skip (SKIP_RETURN_CODE).
verbamesh_skip_code=77
needs() {
  local need tool missing=()
  for need in "$@"; do
    tool=${need%%:*}
    if [[ $tool == /* ]]; then [[ -e $tool ]] && continue; else command -v "$tool" >/dev/null 2>&1 && continue; fi
    missing+=("$tool (${need#*:})")
  done
  if ((${#missing[@]})); then
    echo "SKIP: not installed: ${missing[*]}"
    exit "$verbamesh_skip_code"
  fi
}

#!/usr/bin/env bash
# Runs a program with the accessibility stack a screen reader has: on an Xvfb server of its own
# (display/run_on_xvfb.sh), a session bus of its own, and on it the accessibility bus and registry,
# which the bus starts when they are first asked for. Qt's bridge is switched on as for a running
# screen reader. The exit code is the program's.
set -euo pipefail
here=$(dirname "$0")
source "$here/../scripts/needs.sh"
needs Xvfb:xvfb xprop:x11-utils xdotool:xdotool dbus-run-session:dbus-daemon "$1":python3-pyatspi
"$1" -c 'import pyatspi' 2>/dev/null || needs pyatspi:python3-pyatspi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=$work
# The bus's own notes (the file limit it may not raise, the services it starts) are no failure.
bash "$here/../display/run_on_xvfb.sh" dbus-run-session -- "$@" 2> >(grep -v '^dbus-daemon\[' >&2)

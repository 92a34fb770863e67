#!/usr/bin/env bash
# Runs a program on an Xvfb server of its own on a free display, on Qt's xcb platform; the exit code
# is the program's.
set -euo pipefail
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
[[ -s $work/display ]] || { echo "Xvfb did not start:"; cat "$work/xvfb.log"; exit 1; }
# The number comes as the server opens its sockets; a client is sure of it once the root window
# answers (on a loaded machine a program's first connection could fail before).
if command -v xprop >/dev/null; then
  for _ in $(seq 100); do xprop -display ":$(cat "$work/display")" -root >/dev/null 2>&1 && break; sleep 0.1; done
fi
DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb "$@"

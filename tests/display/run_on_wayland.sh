#!/usr/bin/env bash
# Runs a program on a headless Weston compositor of its own, on Qt's Wayland platform; the exit code
# is the program's.
set -euo pipefail
runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=verbamesh-test-$$
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 >"$runtime/weston.log" 2>&1 &
compositor=$!
trap 'kill "$compositor" 2>/dev/null; wait "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 100); do [[ -S $runtime/$socket ]] && break; sleep 0.1; done
[[ -S $runtime/$socket ]] || { echo "Weston did not start:"; cat "$runtime/weston.log"; exit 1; }
WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@"

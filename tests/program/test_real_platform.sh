#!/usr/bin/env bash
# The built game on a real display (a headless Weston compositor or Xvfb, started by the runner),
# in a scratch copy of the shipped lists, with the driver loaded into it to play a word: it must be
# on the runner's platform under the menu entry's name, build on New, take the first word's
# letters typed through the window's input path into the word's cells, and end with exit code 0
# when Exit closes its window. A game that never ends is stopped after 60 seconds.
# Usage: test_real_platform.sh RUNNER PLATFORM GAME DRIVER DATA_DIR DESKTOP_ENTRY QT_PLUGIN_DIR
set -uo pipefail

# The display server and Qt's platform plugin for it.
source "$(dirname "$0")/../scripts/needs.sh"
case $2 in
  wayland) needs weston:weston "$7/platforms/libqwayland-generic.so:qt6-wayland" ;;
  xcb) needs Xvfb:xvfb ;;
esac
runner=$(realpath "$1") platform=$2 game=$(realpath "$3") driver=$(realpath "$4")
data=$(realpath "$5") entry=$6

preload=$driver
# A sanitizer build's runtime must come first of the preloaded libraries.
asan=$(ldd "$game" | awk '/libasan/ {print $3}')
[[ -n $asan ]] && preload="$asan $driver"

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$data"/* "$folder/"
# Only the game gets the driver, not the display server or timeout.
output=$(cd "$folder" && bash "$runner" timeout 60 env VERBAMESH_DRIVER_ROUND=word \
  LD_PRELOAD="$preload" "$game")
code=$?
lines=$'\n'"$output"$'\n'
# Every line of a dictionary is a pair, the last one too when no line feed ends it.
expected=("platform: $platform" "desktop file name: $(basename "$entry" .desktop)"
  "words: $(grep -c '' "$folder/nouns.dic") words" "clues: 10")
failed=0
for line in "${expected[@]}"; do
  [[ $lines == *$'\n'"$line"$'\n'* ]] || { echo "FAIL: no line \"$line\""; failed=1; }
done
[[ $output =~ (^|$'\n')"word: "[0-9]+" letters in their cells"($'\n'|$) ]] ||
  { echo "FAIL: the word's letters are not in its cells"; failed=1; }
[[ $output == *"box: "* ]] && { echo "FAIL: a box came up"; failed=1; }
((code == 0)) || { echo "FAIL: exit code $code (124: still running after 60 s)"; failed=1; }
echo "$output"
exit $failed

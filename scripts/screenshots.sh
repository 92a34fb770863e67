#!/usr/bin/env bash
# Takes the README's screenshots from the real program on an Xvfb server of its own: at each display
# scale a crossword of 15 by 15 is built from the shipped lists and solved, and the window is saved
# as docs/screenshots/verbamesh-scale-N.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VERBAMESH_EXTRA_PACKAGES=(imagemagick)
source "$root/scripts/setup.sh"
(cd "$root" && cmake --preset default >/dev/null && cmake --build --preset default --target verbamesh)

work=$(mktemp -d)
mkdir "$work/lists"
cp "$root/data/en-de"/* "$work/lists/"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb

# A point of the window, given in its designed pixels, at the scale of the run.
point() { echo "$(($1 * scale)) $(($2 * scale))"; }

for scale in 1 2; do
  (cd "$work/lists" && QT_SCALE_FACTOR=$scale exec "$root/build/app/verbamesh") &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Verbamesh$' | head -1)
  sleep 0.5
  # 15 x 15 in the size chooser, New, Solve, and the pointer on a cell so the clues show.
  xdotool mousemove --window "$window" $(point 76 490) click 1
  sleep 0.3
  xdotool key Down Return
  xdotool mousemove --window "$window" $(point 197 492) click 1
  sleep 0.5
  xdotool mousemove --window "$window" $(point 309 492) click 1
  xdotool mousemove --window "$window" $(point 330 52)
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
    "$root/docs/screenshots/verbamesh-scale-$scale.png"
  echo "docs/screenshots/verbamesh-scale-$scale.png: ${WIDTH} x ${HEIGHT}"
  xdotool mousemove --window "$window" $(point 685 492) click 1
  wait "$game"
done

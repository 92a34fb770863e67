#!/usr/bin/env bash
# Takes the README's screenshots from the real program on an Xvfb server of its own: at each display
# scale a crossword of 15 by 15 is built from the shipped lists and solved, and the window is saved
# as docs/screenshots/verbamesh-scale-N.png.
# shellcheck disable=SC2154  # area_NAME and centre_NAME come from the design places eval
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
VERBAMESH_EXTRA_PACKAGES=(imagemagick)
source "$root/scripts/setup.sh"
(cd "$root" && cmake --preset default >/dev/null &&
  cmake --build --preset default --target verbamesh verbamesh_design_places)
# The controls' places, area_NAME and centre_NAME, from the window's design: ComboBox1 is the size
# chooser, Button1 New, Button4 Solve, Button2 Exit.
places=$("$root/build/app/verbamesh_design_places")
eval "$places"

work=$(mktemp -d)
mkdir "$work/lists"
cp "$root/data/en-de"/* "$work/lists/"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb

# A point of the window, given as "X Y" in its designed pixels, at the scale of the run.
point() {
  local x y
  read -r x y <<<"$1"
  echo "$((x * scale)) $((y * scale))"
}
# A point of the paint box, given in its own pixels.
in_paint_box() {
  local left top _
  read -r left top _ <<<"$area_PaintBox1"
  point "$((left + $1)) $((top + $2))"
}

for scale in 1 2; do
  (cd "$work/lists" && QT_SCALE_FACTOR=$scale exec "$root/build/app/verbamesh") &
  game=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Verbamesh$' | head -1)
  sleep 0.5
  # 15 x 15 in the size chooser, New, Solve, and the pointer on a cell so the clues show.
  xdotool mousemove --window "$window" $(point "$centre_ComboBox1") click 1
  sleep 0.3
  xdotool key Down Return
  xdotool mousemove --window "$window" $(point "$centre_Button1") click 1
  sleep 0.5
  xdotool mousemove --window "$window" $(point "$centre_Button4") click 1
  xdotool mousemove --window "$window" $(in_paint_box 58 44)
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xwd -root -silent | convert xwd:- -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage \
    "$root/docs/screenshots/verbamesh-scale-$scale.png"
  echo "docs/screenshots/verbamesh-scale-$scale.png: ${WIDTH} x ${HEIGHT}"
  xdotool mousemove --window "$window" $(point "$centre_Button2") click 1
  wait "$game"
done

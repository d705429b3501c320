#!/usr/bin/env bash
# Starts the built program under a virtual X server with the portal frame of data/, switches
# to the 3D view with the V key and takes screenshots as a user sees the view: shaded with
# edges, orbited by a drag of the primary button, in the wireframe and shaded styles, and in
# the front view, whose ground grid must show square cells (the projection keeps the view's
# aspect). Then the example project, solved with Run analysis and switched to the 3D view: the
# deformed shape over the faint undeformed ghost, with the deformation badge.
# Usage: view3d_smoke.sh path/to/quillbeam [folder for the screenshots]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
shots=${2:-}
make_work_folder
cp "$here/data/portal_frame.json" "$work/portal_frame.json"

# session.sh PROGRAM WORK HERE PROJECT TITLE-PATTERN portal|ghost
cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 project=$4 title=$5 mode=$6
mkdir -p "$work/config-$mode"
printf '{ "theme": "light", "auto_solve": false }\n' > "$work/config-$mode/settings.json"
QUILLBEAM_CONFIG_DIR="$work/config-$mode" LIBGL_ALWAYS_SOFTWARE=1 \
  "$program" "$project" >"$work/out-$mode.log" 2>"$work/err-$mode.log" &
pid=$!
window=$(require_window "$title" "$pid" "$work/out-$mode.log" "$work/err-$mode.log") || exit 1
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
settle() { settle_window "$window" "$@"; }
# click X Y: a click at the window point, then the pointer out of the view once a frame has seen
# the click where it was (a frame that began after the pointer left would take it there).
click() {
  move_pointer "$1" "$2" "$window"
  after_input xdotool click 1 || echo "the click at ($1, $2) changed nothing" >&2
  xdotool mousemove --window "$window" 5 5
}
if [[ $mode == ghost ]]; then
  # Solved from the Results tab, then the 3D view: the deformation badge in its colour shows
  # once the view is drawn over the result; the strip's Undeformed switch turns the ghost off.
  xdotool mousemove --window "$window" 640 300
  wait_for_colour "$work/ghost-2d.png" 1280x480+0+60 37,99,235 50 60 || true
  run_analysis
  wait_for_colour "$work/ghost-2d.png" 1280x480+0+60 204,51,170 300 60 || true
  xdotool key --window "$window" v
  xdotool mousemove --window "$window" 5 5
  wait_for_colour "$work/ghost-3d.png" 1280x800+0+0 204,51,170 400 30 || true
  settle "$work/shot-ghost.png"
  click 303 185
  settle "$work/shot-no-ghost.png" "$work/shot-ghost.png"
  close_and_wait "$window" "$pid" || { echo "the program did not exit after the close request" >&2; exit 1; }
  wait "$pid" || { echo "exit status $?" >&2; cat "$work/err-$mode.log" >&2; exit 1; }
  exit 0
fi
settle "$work/shot-2d.png"
move_pointer 640 450 "$window"
xdotool key --window "$window" v
xdotool mousemove --window "$window" 5 5
settle "$work/shot-3d.png" "$work/shot-2d.png"
xdotool mousemove --window "$window" 600 450 mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --window "$window" $((600 + step * 20)) $((450 + step * 6))
  sleep 0.05
done
xdotool mouseup 1
xdotool mousemove --window "$window" 5 5
settle "$work/shot-orbit.png" "$work/shot-3d.png"
# The control strip's first row: Wireframe, Shaded, Shaded + edges; its second: the joints, then
# Fit, Iso, Front.
click 295 127
settle "$work/shot-wireframe.png" "$work/shot-orbit.png"
click 373 127
settle "$work/shot-shaded.png" "$work/shot-wireframe.png"
click 467 127
click 607 156
settle "$work/shot-front.png" "$work/shot-shaded.png"
close_and_wait "$window" "$pid" || { echo "the program did not exit after the close request" >&2; exit 1; }
wait "$pid" || { echo "exit status $?" >&2; cat "$work/err-$mode.log" >&2; exit 1; }
INNER

run_session 1400x900 "$program" "$work" "$here" \
  "$work/portal_frame.json" '^Portal \(portal_frame\.json\) — Quillbeam$' portal
run_session 1400x900 "$program" "$work" "$here" \
  "$here/../assets/example_project.json" 'Quillbeam$' ghost
if [[ -n "$shots" ]]; then
  mkdir -p "$shots"
  for name in 3d orbit wireframe shaded front ghost no-ghost; do cp "$work/shot-$name.png" "$shots/view3d-$name.png"; done
fi

# The number of pixels within 6 % of the colour "r,g,b" in the 3D view's region of the picture.
count() {
  convert "$1" -crop 660x440+245+110 +repage -fuzz 6% -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
    -format '%[fx:round(mean*w*h)]' info:
}
# Shaded faces of the members: the neutral grey (170, 180, 192) at 42 % to 100 % light.
shades() {
  local n=0
  for shade in "170,180,192" "150,159,170" "130,138,147" "110,117,125" "90,96,103" "71,76,81"; do
    n=$((n + $(count "$1" "$shade")))
  done
  echo "$n"
}
differ() { local n; n=$(compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true); echo "${n%%.*}"; }
failed=0
background=$(count "$work/shot-3d.png" "250,250,248")
members=$(shades "$work/shot-3d.png")
echo "background $background, member shades $members"
check "the 3D view's background" '(( background > 150000 ))'
check "shaded members drawn" '(( members > 300 ))'
check "the orbit drag moves the view" '(( $(differ "$work/shot-3d.png" "$work/shot-orbit.png") > 1000 ))'
check "wireframe differs from shaded" '(( $(differ "$work/shot-wireframe.png" "$work/shot-shaded.png") > 500 ))'
check "shaded draws faces" '(( $(shades "$work/shot-shaded.png") > 300 ))'
check "shaded without edges differs from shaded with edges" \
  '(( $(differ "$work/shot-orbit.png" "$work/shot-shaded.png") > 100 ))'
# Front view: the spacing of the ground grid's vertical lines equals that of its horizontal
# ones in the view region.
spacing=$(convert "$work/shot-front.png" -crop 660x320+245+235 +repage -depth 8 rgb:- | python3 -c '
import sys, statistics
pixels = sys.stdin.buffer.read()
w, h = 660, 320
def grid(p):
    # The minor (234, 235, 237) and major (214, 216, 220) grey, also where anti-aliasing
    # spreads a line over two pixels.
    c = pixels[p:p + 3]
    return min(c) >= 205 and max(c) <= 245 and max(c) - min(c) <= 8
cols = [x for x in range(w) if sum(grid(3 * (y * w + x)) for y in range(h)) > h // 6]
rows = [y for y in range(h) if sum(grid(3 * (y * w + x)) for x in range(w)) > w // 3]
def steps(lines):
    starts = [v for i, v in enumerate(lines) if i == 0 or lines[i - 1] != v - 1]
    return [b - a for a, b in zip(starts, starts[1:])]
dx, dy = steps(cols), steps(rows)
print(statistics.median(dx) if dx else 0, statistics.median(dy) if dy else 0)
')
read -r dx dy <<<"$spacing"
echo "front view grid cells ${dx} × ${dy} px"
check "the front view's grid cells are square" \
  "python3 -c 'import sys; sys.exit(0 if $dy > 5 and abs($dx - $dy) <= 1 else 1)'"
# Over its result: the deformation badge, and the ghost's lines (the frames blue at 28 % over the
# background) that leave with the Undeformed switch.
badge=$(count "$work/shot-ghost.png" "204,51,170")
ghost_on=$(count "$work/shot-ghost.png" "191,208,244")
ghost_off=$(count "$work/shot-no-ghost.png" "191,208,244")
echo "deformation badge $badge, ghost pixels $ghost_on with the ghost, $ghost_off without"
check "the deformation badge over the result" '(( badge > 1000 ))'
check "the undeformed ghost drawn, and gone when switched off" '(( ghost_on > 2 * ghost_off + 150 ))'
exit $failed

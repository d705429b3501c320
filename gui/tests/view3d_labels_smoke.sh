#!/usr/bin/env bash
# Starts the built program under a virtual X server in a 1280 × 800 window with a grid frame of
# three bays and three storeys of 100 × 200 mm rectangles (data/), switches to the 3D view with
# the V key as it was fitted, turns the ground grid off from the View menu and takes a
# screenshot with the member labels on (as they start), then one with View > Member labels off
# (labels_on.png and labels_off.png in the output folder). Checked: of the pixels the structure
# paints with the labels off (all that is not the background, below the caption and right of the
# axis triad), at least 70 % look the same with the labels on, and the labels do show.
# Usage: view3d_labels_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
cp "$here/data/grid_3x3_rectangles.json" "$work/grid.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 out=$3
start_quillbeam "$program" "$work/grid.json" '^Grid 3 x 3 \(grid\.json\) — Quillbeam$' "$work" || exit 1
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
settle_screen "$work/first.png" 60 || echo "the window never settled" >&2
shot() { xwd -root -silent | convert xwd:- "$1"; }
# The pointer rests on the status bar, where it hovers nothing.
rest() { move_pointer 600 780; }
move_pointer 640 400
after_input xdotool key v || echo "V changed nothing" >&2
rest
# View > Show grid, then View > Member labels: each item is clicked once the menu shows, and the
# menu, which stays open after a check box, is closed with a click on the status bar.
menu_item() {
  click_at 238 12
  click_at "$1" "$2"
  click_at 600 780
  screen_still || echo "the window kept changing" >&2
}
menu_item 278 134
shot "$out/labels_on.png"
menu_item 293 176
shot "$out/labels_off.png"
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
run_session 1280x800 "$program" "$work" "$out"

failed=0
# The view below its control strip and caption, right of the axis triad.
region=560x320+345+225
for name in on off; do
  convert "$out/labels_$name.png" -crop "$region" +repage -depth 8 "rgb:$work/$name.rgb"
done
read -r structure seen changed < <(python3 - "$work/off.rgb" "$work/on.rgb" <<'PY'
import sys
off, on = (open(path, "rb").read() for path in sys.argv[1:3])
background = bytes((250, 250, 248))
structure = seen = changed = 0
for i in range(0, len(off), 3):
    a, b = off[i:i + 3], on[i:i + 3]
    changed += a != b
    if a != background:
        structure += 1
        seen += a == b
print(structure, seen, changed)
PY
)
echo "structure: $structure px with the labels off, $seen of them the same with the labels on; $changed px changed"
check "the structure is drawn" '(( structure > 3000 ))'
check "at least 70 % of the structure is in sight under its labels" '(( seen * 100 >= structure * 70 ))'
check "the labels show" '(( changed > 300 ))'
exit $failed

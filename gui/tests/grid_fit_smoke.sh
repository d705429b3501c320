#!/usr/bin/env bash
# The 10 × 10 grid frame of the frame benchmark in a real window, as a user first sees its
# results: opened on the command line, analysed with F5, fitted with Home. The screenshot
# (grid-fit-results.png in the output folder) must show the deformed shape and the reactions
# whole inside the canvas, and the labels of the base row's reactions (the lowest row of the
# reaction colour) apart from one another: each run of that row's text as narrow as one
# label, with a clear gap to the next.
# Usage: grid_fit_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"

shot="$out/grid-fit-results.png"
cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 out=$3 project=$4 shot=$5
start_quillbeam "$program" "$project" 'Quillbeam$' "$work" || exit 1
xdotool mousemove 640 300
# The first frame shows the frame members (y 60 to 540 of the window).
wait_for_colour "$shot" 1280x480+0+60 37,99,235 50 60 || { echo "the grid was not drawn" >&2; exit 1; }
after_input xdotool key --window "$window" F5 || true
# The run is over once the deformed shape and the reactions are drawn.
wait_for_colour "$shot" 1280x480+0+60 204,51,170 300 120 &&
  wait_for_colour "$shot" 1280x480+0+60 20,130,60 40 30 || { echo "no results drawn" >&2; exit 1; }
# Home fits the view again, now with the reactions drawn; the screen settles on the new view,
# with the pointer off the canvas (no hover readout over the picture).
xdotool mousemove 1100 43
after_input xdotool key --window "$window" Home || true
settle_screen "$shot" 30 || true
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
run_session 1400x900 "$program" "$work" "$out" "$here/data/grid_frame_10.json" "$shot"

failed=0
convert "$shot" -crop 1280x800+0+0 +repage -depth 8 rgb:"$work/shot.rgb"
report=$(python3 - "$work/shot.rgb" 1280 800 <<'PY'
import sys
data = open(sys.argv[1], "rb").read()
w, h = int(sys.argv[2]), int(sys.argv[3])
px = lambda x, y: data[3 * (y * w + x): 3 * (y * w + x) + 3]
near = lambda p, c, d: all(abs(a - b) <= d for a, b in zip(p, c))
# The reaction colour (20, 130, 60), also where a glyph's edge blends it into the canvas
# background (250, 250, 248) by a share of at least 0.3; not the paler green of the y axis.
def greenish(p):
    share = (250 - p[1]) / 120
    return share >= 0.3 and abs(p[0] - (250 - 230 * share)) <= 12 and abs(p[2] - (248 - 188 * share)) <= 12
deformed = (204, 51, 170)
# The canvas of the window at 1280 × 800: 670 × 455 px from (241, 105).
left, top, right, bottom = 241, 105, 910, 559
cells = [(x, y) for y in range(top, bottom) for x in range(left, right + 1)]
greens = [(x, y) for x, y in cells if greenish(px(x, y))]
pinks = sum(1 for x, y in cells if near(px(x, y), deformed, 10))
print(f"canvas {left}..{right} x {top}..{bottom}; reaction pixels {len(greens)}; deformed-shape pixels {pinks}")
if not greens:
    print("RESULT no-reactions"); sys.exit()
# The base row's labels lie below their arrows: the lowest 13 px of the reaction colour.
low = max(y for _, y in greens)
band = sorted({x for x, y in greens if y > low - 13})
runs, start = [], band[0]
for a, b in zip(band, band[1:] + [None]):
    if b is None or b - a > 5:
        runs.append((start, a)); start = b
widths = [b - a + 1 for a, b in runs]
print(f"base row at y {low}: {len(runs)} text runs, widths {widths}")
# Nothing of the reactions' colour on the canvas's outer two pixels: no label or arrow cut.
edge = [(x, y) for x, y in greens if x <= left + 1 or x >= right - 1 or y >= bottom - 2]
print(f"reaction pixels at the canvas's edges: {edge[:8]}")
whole = not edge
print(f"RESULT pinks={pinks} runs={len(runs)} widest={max(widths)} whole={int(whole)}")
PY
)
echo "$report"
result=$(grep '^RESULT' <<<"$report")
pinks=$(sed -n 's/.*pinks=\([0-9]*\).*/\1/p' <<<"$result")
runs=$(sed -n 's/.*runs=\([0-9]*\).*/\1/p' <<<"$result")
widest=$(sed -n 's/.*widest=\([0-9]*\).*/\1/p' <<<"$result")
whole=$(sed -n 's/.*whole=\([0-9]*\).*/\1/p' <<<"$result")
check "the deformed shape is drawn" '(( ${pinks:-0} > 300 ))'
check "the base row's reactions are labelled" '(( ${runs:-0} >= 2 ))'
# One label, "1201.25 kN" at 11 px, is about 60 px wide: two run together are twice that.
check "no two base-row labels run together" '(( ${widest:-999} <= 80 ))'
check "the reactions' arrows and labels lie whole inside the canvas" '(( ${whole:-0} == 1 ))'
exit $failed

#!/usr/bin/env bash
# The results on the canvas as a user sees them: the program started under a virtual X server
# with auto-solve off, first on the example project, then on a generated 40 × 40 grid frame
# (3,280 members swayed by a force at each floor, whose deformed shape alone passes the 65,536 vertices of one draw list with
# 16-bit indices). Each time Run analysis of the Results tab runs the analysis, and the canvas
# then shows the deformed shape and the reactions. Screenshots before and after
# (results-canvas-*.png in the output folder) are checked loosely for the light theme's
# deformed-shape and reaction colours.
# Usage: results_canvas_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"

python3 - "$work/grid.json" <<'PY'
import json, sys
bays, storeys, bay, storey = 40, 40, 6.0, 3.5
node = lambda i, j: j * (bays + 1) + i + 1
nodes = [{"id": node(i, j), "x": i * bay, "y": j * storey} for j in range(storeys + 1) for i in range(bays + 1)]
members = []
def member(a, b):
    members.append({"id": len(members) + 1, "type": "frame2d", "start_node": a, "end_node": b,
                    "material_id": 1, "section_id": 1})
    return len(members)
for j in range(1, storeys + 1):
    for i in range(bays + 1):
        member(node(i, j - 1), node(i, j))
    for i in range(bays):
        member(node(i, j), node(i + 1, j))
project = {
    "format_version": 1,
    "project": {"name": "Grid frame"},
    "units": {"length": "m", "section_dimension": "mm", "force": "kN", "moment": "kN\u00b7m",
              "distributed_load": "kN/m", "stress": "MPa", "displacement": "mm", "rotation": "mrad"},
    "materials": [{"id": 1, "name": "Structural steel", "young_modulus": 210e9, "poisson_ratio": 0.3,
                   "density": 7850.0, "thermal_expansion": 1.2e-5}],
    "sections": [{"id": 1, "name": "Column", "shape": {"type": "rectangular", "width": 0.3, "height": 0.5}}],
    "nodes": nodes,
    "members": members,
    "supports": [{"node_id": node(i, 0), "ux": True, "uy": True, "rz": True} for i in range(bays + 1)],
    "load_cases": [{"id": 1, "name": "Dead", "category": "dead", "active": True, "include_self_weight": False}],
    "nodal_loads": [{"id": j, "load_case_id": 1, "node_id": node(0, j), "fx": 10000.0, "fy": 0.0, "mz": 0.0}
                    for j in range(1, storeys + 1)],
}
json.dump(project, open(sys.argv[1], "w"), indent=2)
PY

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4 project=$5 name=$6
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 "$program" "$project" >"$work/$name.log" 2>&1 &
pid=$!
window=$(require_window 'Quillbeam$' "$pid" "$work/$name.log") || exit 1
xdotool mousemove 640 300
# The first frames are drawn once the frame members show on the canvas (y 60 to 540).
wait_for_colour "$out/results-canvas-$name-before.png" 1280x480+0+60 37,99,235 50 60 || true
run_analysis
# The run is over once the deformed shape and the reactions are drawn.
wait_for_colour "$out/results-canvas-$name-after.png" 1280x480+0+60 204,51,170 300 60 &&
  wait_for_colour "$out/results-canvas-$name-after.png" 1280x480+0+60 20,130,60 40 10 || true
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
session() {
  run_session 1400x900 "$program" "$work" "$here" "$out" "$1" "$2"
}
session "$here/../assets/example_project.json" example
session "$work/grid.json" grid

# The window's canvas rows, y 60 to 540.
count() { colour_count "$1" 1280x480+0+60 "$2"; }
failed=0
deformed=204,51,170
reactions=20,130,60
for name in example grid; do
  before=$(count "$out/results-canvas-$name-before.png" $deformed)
  after=$(count "$out/results-canvas-$name-after.png" $deformed)
  arrows=$(count "$out/results-canvas-$name-after.png" $reactions)
  echo "$name: deformed-shape pixels before $before, after $after; reaction pixels after $arrows"
  check "$name: no results before the run" '(( before == 0 ))'
  check "$name: the deformed shape after the run" '(( after > 300 ))'
  check "$name: the reactions after the run" '(( arrows > 40 ))'
done
# Drawn right across the grid, not a corrupted fragment of it: the deformed shape fills the
# canvas's width and height.
spread=$(convert "$out/results-canvas-grid-after.png" -crop 1280x480+0+60 -fill black +opaque "rgb($deformed)" \
           -fill white -opaque "rgb($deformed)" -trim -format '%w %h' info:)
echo "grid: deformed shape spans ${spread} px"
read -r width height <<<"$spread"
check "grid: the whole deformed grid is drawn" '(( width > 250 && height > 250 ))'
exit $failed

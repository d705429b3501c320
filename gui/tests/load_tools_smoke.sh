#!/usr/bin/env bash
# The load tools as a user drives them, under a virtual X server, on a copy of the example project
# (auto-solve off) in a 1400 × 900 window: in the Loads stage the Nodal load tool is picked, its
# F field in the stage strip set to 25 kN and node N3 clicked on the canvas; then the Member load
# tool is picked, its full form opened with Options…, qY set to −3 kN/m there and column C1
# clicked. Ctrl+S saves. Screenshots of the open form and of the loads placed
# (load_tools_panel.png, load_tools_applied.png in the output folder). The saved file must hold
# the nodal load (0, −25 kN) on N3 and the uniform load (0, −3 kN/m) on C1, both in load case 1.
# Usage: load_tools_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
cp "$here/../assets/example_project.json" "$work/hall.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4
start_quillbeam "$program" "$work/hall.json" '\(hall\.json\) — Quillbeam$' "$work" || exit 1
shot="$work/shot.png"
# Waits for a colour in a region, or says which step it was and stops the session.
expect() { expect_colour "$1" "$shot" "$2" "$3" "$4" "$out/load_tools_failed.png"; }
fill=161,186,242  # a selected toggle in the light theme
expect "canvas" 600x400+240+120 250,250,248 100000 60
xdotool windowsize "$window" 1400 900
# The wider window's right panel reaches the screen's right edge.
expect "wider window" 40x300+1340+300 243,244,246 5000
click_at 245 44
click_at 146 84
expect "Nodal load tool" 110x20+92+74 "$fill" 600
type_into 810 84 25
click_at 580 311
click_at 267 84
expect "Member load tool" 120x20+205+74 "$fill" 600
click_at 1280 84
# The form's Fx, Fy choice shows selected once the pop-up is open; the pop-up keeps to the
# screen, its right edge 4 px inside it.
expect "Options pop-up" 40x20+1052+242 "$fill" 300
type_into 1200 310 -3
move_pointer 700 780
screen_still || echo "the window kept changing" >&2
xwd -root -silent | convert xwd:- "$out/load_tools_panel.png"
# A click on the empty messages area closes the pop-up; then the column on the canvas.
click_at 700 780
click_at 396 398
move_pointer 700 780
screen_still || echo "the window kept changing" >&2
xwd -root -silent | convert xwd:- "$out/load_tools_applied.png"
saved_title "$window" > "$work/title.txt"
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out"

failed=0
title=$(cat "$work/title.txt")
read -r nodal member < <(python3 - "$work/hall.json" <<'PY'
import json, sys
project = json.load(open(sys.argv[1]))
nodal = [l for l in project["nodal_loads"] if l["node_id"] == 3 and l["load_case_id"] == 1]
member = [l for l in project["member_loads"] if l["member_id"] == 1 and l["load_case_id"] == 1]
print(int(len(nodal) == 1 and nodal[0].get("fx", 0) == 0 and nodal[0].get("fy") == -25000),
      int(len(member) == 1 and member[0]["load"] == {"type": "uniform", "qx": 0.0, "qy": -3000.0}))
PY
)
echo "title '$title'; nodal load on N3: $nodal; member load on C1: $member"
check "the saved N3 carries (0, -25 kN)" '(( nodal == 1 ))'
check "the saved C1 carries the uniform (0, -3 kN/m)" '(( member == 1 ))'
check "the title shows the project saved" '[[ "$title" == *"(hall.json) — Quillbeam" && "$title" != \** ]]'
exit $failed

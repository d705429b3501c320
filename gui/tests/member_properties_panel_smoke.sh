#!/usr/bin/env bash
# The member inspector as a user drives it, under a virtual X server: a copy of the example
# project is opened (auto-solve off), column C1 is clicked on the canvas, the bottom panel is
# hidden to give the inspector room, the Rigid–Pinned connection preset is clicked, Add load
# places the Member load tool's load on C1, Solve runs the analysis, the inspector is scrolled
# down to the member's loads and internal forces, and Ctrl+S saves. Screenshots after the edits
# and after the scroll (member_inspector_top.png, member_inspector_forces.png in the output
# folder). The saved file must hold C1 with its end moment released and one more load on C1 in
# load case 1; the title must no longer mark unsaved changes.
# Usage: member_properties_panel_smoke.sh path/to/quillbeam output-folder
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
expect() { expect_colour "$1" "$shot" "$2" "$3" "$4" "$out/member_inspector_failed.png"; }
fill=161,186,242  # a selected toggle or selectable in the light theme
# The first frame can take a while with software OpenGL: wait for the canvas's background.
expect "canvas" 600x400+240+120 250,250,248 100000 60
# Column C1 on the canvas, drawn in the selection colour once selected.
click_at 337 350
expect "selected column" 20x200+327+290 220,110,0 100
# Hide the bottom panel (the bar's toggle), then the Rigid–Pinned preset of the end connections.
click_at 1225 12
click_at 1197 302
expect "Rigid–Pinned preset selected" 90x20+1160+292 "$fill" 500
# Add load: the new load is listed expanded, its header in the selection fill.
click_at 990 751
expect "expanded new load" 300x24+940+718 "$fill" 2000
# Solve; the status bar reports the analysis as current.
click_at 638 44
expect "current analysis" 150x20+1130+770 110,175,135 100
move_pointer 600 700
screen_still || echo "the window kept changing" >&2
xwd -root -silent | convert xwd:- "$out/member_inspector_top.png"
# Down to the member's loads and internal forces; the screenshot once the panel has come to rest.
before=$(screen_digest)
xdotool mousemove 1080 400
for _ in $(seq 1 7); do xdotool click 5; done
xdotool mousemove 600 700
wait_for_screen_change "$before" || echo "the inspector did not scroll" >&2
screen_still || echo "the window kept changing" >&2
xwd -root -silent | convert xwd:- "$out/member_inspector_forces.png"
saved_title "$window" > "$work/title.txt"
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out"

failed=0
title=$(cat "$work/title.txt")
read -r end_moment loads < <(python3 - "$work/hall.json" <<'PY'
import json, sys
project = json.load(open(sys.argv[1]))
c1 = next(m for m in project["members"] if m["id"] == 1)
end = c1.get("releases", {}).get("end", [])
start = c1.get("releases", {}).get("start", [])
print(int(end == ["moment"] and start == []),
      sum(1 for l in project["member_loads"] if l["member_id"] == 1 and l["load_case_id"] == 1))
PY
)
echo "title '$title'; C1 released only at its end moment: $end_moment; loads on C1 in case 1: $loads"
check "the saved C1 is Rigid–Pinned" '(( end_moment == 1 ))'
check "the saved C1 has the added load (none before)" '(( loads == 1 ))'
check "the title shows the project saved" '[[ "$title" == *"(hall.json) — Quillbeam" && "$title" != \** ]]'
exit $failed

#!/usr/bin/env bash
# The material editor as a user meets it: under a virtual X server with a copy of the example
# project, the material's Edit button in the project tree opens the editor, E is typed anew,
# Apply stores it, and File > Save writes the project. Checked: the saved file holds the new E, and
# the screenshots (material_editor_open.png, material_editor_applied.png in the output folder)
# show the window open and then gone.
# Usage: material_editor_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
cp "$here/../assets/example_project.json" "$work/hall.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4
start_quillbeam "$program" "$work/hall.json" 'hall.json' "$work" || exit 1
# The project tree is drawn once its section headers show in their fill.
wait_for_colour "$work/shot.png" 200x20+10+162 161,186,242 2000 60 || echo "the project tree was not drawn" >&2
screen_still || echo "the window kept changing" >&2
# The editor opens over the canvas; each step waits for the frame that shows its input taken.
editor=340x270+460+255
before=$(region_digest "$editor")
# The Edit button of material 1 in the tree's Materials section.
xdotool mousemove 163 254 click 1
wait_for_region_change "$editor" "$before" || echo "the material editor did not open" >&2
screen_still || echo "the window kept changing" >&2
xwd -root -silent | convert xwd:- "$out/material_editor_open.png"
type_into 710 364 200000
before=$(region_digest "$editor")
xdotool mousemove 772 521 click 1
wait_for_region_change "$editor" "$before" || echo "Apply did not close the editor" >&2
screen_still || echo "the window kept changing" >&2
xwd -root -silent | convert xwd:- "$out/material_editor_applied.png"
# File > Save writes the opened copy.
after_input xdotool mousemove 20 12 click 1 || echo "the File menu did not open" >&2
xdotool mousemove 48 103 click 1
for _ in $(seq 1 50); do
  grep -q '"young_modulus": *200000000000' "$work/hall.json" && break
  sleep 0.2
done
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out"

if grep -q '"young_modulus": *200000000000' "$work/hall.json"; then
  echo "ok: the saved project holds E = 200000 MPa"
else
  echo "FAILED: the saved project does not hold the new E" >&2
  grep young_modulus "$work/hall.json" >&2 || true
  exit 1
fi

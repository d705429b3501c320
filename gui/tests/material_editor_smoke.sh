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
sleep 2
# The Edit button of material 1 in the tree's Materials section.
xdotool mousemove 163 254 click 1; sleep 1
xwd -root -silent | convert xwd:- "$out/material_editor_open.png"
# Ctrl+click opens the E field's text entry with its text selected; the new value replaces it.
xdotool mousemove 710 364 keydown ctrl click 1 keyup ctrl; sleep 0.5
xdotool key ctrl+a type '200000'; xdotool key Return; sleep 0.5
xdotool mousemove 772 521 click 1; sleep 1
xwd -root -silent | convert xwd:- "$out/material_editor_applied.png"
# File > Save writes the opened copy.
xdotool mousemove 20 12 click 1; sleep 0.5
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

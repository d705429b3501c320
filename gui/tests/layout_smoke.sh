#!/usr/bin/env bash
# The layout as a user meets it in the default 1280 × 800 window, under a virtual X server with
# the example project and auto-solve off: after each change the window is left alone until it
# stops drawing, then the pointer moves to another empty place, and the part of the window that
# the change concerns must look the same before and after the move (a layout that needs a
# second frame would settle only then). The changes: a member selected on the canvas (the
# inspector), the member load tool's Options… pop-up, the Results stage strip, the 3D view
# opened for the first time (its control strip), and the pointer moved over a node and over
# empty canvas (the status bar's units and grid items, which must not come and go). Screenshots
# of each state in the output folder (layout_*.png).
# Usage: layout_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
cp "$here/../assets/example_project.json" "$work/hall.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4
start_quillbeam "$program" "$work/hall.json" '\(hall\.json\) — Quillbeam$' "$work" || exit 1
status=0
expect_colour "canvas" "$work/start.png" 600x400+240+120 250,250,248 100000 60
# still NAME REGION FROM TO: with the pointer at FROM the screen settles (NAME.png); the pointer
# moves to TO and the screen settles again; REGION must be the same in both.
still() {
  local name=$1 region=$2 before after
  xdotool mousemove $3; settle_screen "$out/layout_$name.png"
  before=$(convert "$out/layout_$name.png" -crop "$region" +repage -depth 8 rgb:- | md5sum)
  xdotool mousemove $4; settle_screen "$work/moved.png"
  after=$(convert "$work/moved.png" -crop "$region" +repage -depth 8 rgb:- | md5sum)
  if [[ "$before" == "$after" ]]; then
    echo "ok: $name is still after the pointer moved"
  else
    echo "FAILED: $name changed when the pointer moved" >&2
    cp "$work/moved.png" "$out/layout_${name}_moved.png"
    status=1
  fi
}
# key KEY: a key to the window, waiting for the frame that shows it (a stage, a tool, a view).
key() { after_input xdotool key --window "$window" "$1" || echo "the key $1 changed nothing" >&2; }
# A member: column C1, then the inspector.
click_at 337 350
still inspector 350x440+920+110 "600 700" "650 720"
# The member load tool: its form takes a second row of the stage strip, Options… starts it.
key 3
key q
click_at 48 113
still member_load_options 370x280+8+125 "600 700" "650 720"
click_at 600 700
# The Results stage: the analysis runs as it is entered.
key 4
still results_strip 1280x36+0+66 "600 700" "650 720"
# The 3D view, opened for the first time in the session.
key v
still view3d_controls 660x130+245+105 "600 700" "650 720"
key v
# The status bar left of the pointer readout, with the pointer on node N1 and then on empty
# canvas: the readout's own text changes, the units and grid items beside it must not.
key 1
still status_bar 300x22+250+769 "337 430" "600 300"
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out"

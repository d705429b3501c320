#!/usr/bin/env bash
# The Member window as a user opens it: under a virtual X server with the example project and
# auto-solve off, a double click on column C1 of the canvas opens its window. Checked: the
# window's title bar appears at its first place (x = window width − 700, y = 90), and the
# screenshot (member_window.png in the output folder) shows "Member C1" with its cards.
# Usage: member_window_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
project="$here/../assets/example_project.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4 project=$5
start_quillbeam "$program" "$project" 'Quillbeam$' "$work" || exit 1
status=0
# The canvas is drawn once column C1 shows in the member colour of the light theme.
if ! wait_for_colour "$work/before.png" 6x60+335+300 "$C1_COLOUR" 40 60; then
  echo "FAILED: the canvas never showed column C1" >&2
  status=1
fi
move_pointer 338 345
# The clicks 150 ms apart: each in a frame of its own on a slow machine, and still well within
# the double-click time.
xdotool click --repeat 2 --delay 150 1
# The window's active title bar at its first place.
if ! wait_for_colour "$out/member_window.png" 300x14+600+92 "$TITLE_COLOUR" 2000 20; then
  echo "FAILED: no Member window title bar at (580, 90)" >&2
  status=1
fi
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
# Column C1 in its section colour; the title bar of the focused window in the light theme.
export C1_COLOUR="59,130,246" TITLE_COLOUR="209,209,209"
run_session 1400x900 "$program" "$work" "$here" "$out" "$project"
echo "ok: the Member window opened on a double click"

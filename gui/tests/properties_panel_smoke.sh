#!/usr/bin/env bash
# Starts the built program under a virtual X server with the example project and auto-solve
# off and takes a screenshot (inspector.png in the output folder): the right-hand panel shows
# the inspector's Properties and Load case cards. Checked loosely: the panel is no longer all
# panel colour, and the cards' text and outlines are there.
# Usage: properties_panel_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
project="$here/../assets/example_project.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4 project=$5
start_quillbeam "$program" "$project" 'Quillbeam$' "$work" || exit 1
settle_screen "$work/first.png" 60 || echo "the window never settled" >&2
move_pointer 600 300
screen_still || echo "the window kept changing" >&2
xwd -root -silent | convert xwd:- "$out/inspector.png"
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out" "$project"

# Pixels of the right-hand panel (x 920 to 1270, y 80 to 540) not in the panel colour.
other=$(convert "$out/inspector.png" -crop 350x460+920+80 -depth 8 -format %c histogram:info:- |
  awk '{ gsub(/ /, "", $2); if ($2 != "(243,244,246)") { sub(/:/, "", $1); n += $1 } } END { print n + 0 }')
echo "right-hand panel pixels other than the panel colour: $other"
if (( other > 1500 )); then echo "ok: the inspector's cards"; else echo "FAILED: the inspector's cards" >&2; exit 1; fi

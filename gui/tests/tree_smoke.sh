#!/usr/bin/env bash
# Starts the built program under a virtual X server with the example project and auto-solve
# off, opens the Nodes section of the project tree in the left panel and clicks the first node
# row; screenshots before and after (tree_before.png, tree_after.png in the output folder).
# Checked loosely: the section opened (the left panel changed below its header), the row shows
# selected in the selection colour, and the inspector on the right now shows the node.
# Usage: tree_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
project="$here/../assets/example_project.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4 project=$5
start_quillbeam "$program" "$project" 'Quillbeam$' "$work" || exit 1
# The first frame can take a while with software OpenGL: wait until the screen is drawn and
# at rest; then each click waits for the frame that shows it.
shot() { xwd -root -silent | convert xwd:- "$1"; }
settle_screen "$work/first.png" 60 || echo "the window never settled" >&2
move_pointer 600 700
screen_still || echo "the window kept changing" >&2
shot "$out/tree_before.png"
# The Nodes header opens the section, then the first node row under it is clicked; with the
# pointer away (a hovered row has the hover colour) the row shows the selection colour.
after_input xdotool mousemove 97 174 click 1 || echo "the Nodes section did not open" >&2
after_input xdotool mousemove 60 196 click 1 || echo "the click on the first node row changed nothing" >&2
move_pointer 600 700
wait_for_colour "$work/selected.png" 200x18+8+188 161,186,242 1000 60 || echo "the first node row was not selected" >&2
screen_still || echo "the window kept changing" >&2
shot "$out/tree_after.png"
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out" "$project"

failed=0
# Pixels that differ between the two shots in a region given as an ImageMagick crop.
changed() {
  convert "$out/tree_before.png" -crop "$1" +repage "$work/a.png"
  convert "$out/tree_after.png" -crop "$1" +repage "$work/b.png"
  compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 | cut -d' ' -f1 || true
}
left=$(changed 225x250+5+185)
right=$(changed 350x300+920+150)
# The selected row's fill in the light theme.
selected=$(colour_count "$out/tree_after.png" 200x18+8+188 "161,186,242")
echo "left panel pixels changed: $left; right panel: $right; selection colour in the first row: $selected"
check "the Nodes section opened" '(( ${left%.*} > 2000 ))'
check "the first node row is selected" '(( selected > 1000 ))'
check "the inspector shows the node" '(( ${right%.*} > 1000 ))'
exit $failed

#!/usr/bin/env bash
# The toolbar and the stage strip as a user drives them, in a window 800 px wide: the example
# project is opened, the toolbar's Results button is clicked (the analysis runs and the stage
# strip shows the result choices), the strip's "M" diagram toggle is clicked, then the
# toolbar's Geometry button and the strip's Node tool, then the Member tool and its Options…
# drop-down. Screenshots after each step; the Results button's fill, the current analysis in
# the status bar, the diagram on the canvas, the Geometry button's fill and the drop-down's
# Tool panel over the canvas are checked by their colours.
# Usage: shell_smoke.sh path/to/quillbeam [folder for the screenshots]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
shots=${2:-}
make_work_folder
cp "$here/../assets/example_project.json" "$work/hall.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3
mkdir -p "$work/config"
printf '{ "theme": "light", "auto_solve": false }\n' > "$work/config/settings.json"
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 \
  "$program" "$work/hall.json" >"$work/out.log" 2>"$work/err.log" &
pid=$!
window=$(require_window '\(hall\.json\) — Quillbeam$' "$pid" "$work/out.log" "$work/err.log") || exit 1
xdotool windowsize --sync "$window" 800 600 2>/dev/null || xdotool windowsize "$window" 800 600
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
# One shot of the window, after the pointer has moved off the controls.
# Each step waits for the frame that shows it: the pointer seen (a hover, its position in the
# status bar), the click taken in; a screenshot once the window has come to rest.
shot() {
  move_pointer 400 400 "$window"
  screen_still || echo "the window kept changing" >&2
  xwd -id "$window" -silent | convert xwd:- "$work/$1.png"
}
click_at() {
  move_pointer "$1" "$2" "$window"
  after_input xdotool click --window "$window" 1 || echo "the click at ($1, $2) changed nothing" >&2
}
settle_screen "$work/first.png" 60 || echo "the window never settled" >&2
shot start
click_at "$RESULTS_X" "$TOOLBAR_Y"
shot results
click_at "$M_X" "$STRIP_Y"
shot diagram
click_at "$GEOMETRY_X" "$TOOLBAR_Y"
click_at "$NODE_X" "$STRIP_Y"
shot node
click_at "$MEMBER_X" "$STRIP_Y"
shot member
# The pointer stays on the button while the drop-down is open.
click_at "$OPTIONS_X" "$STRIP_Y"
xwd -id "$window" -silent | convert xwd:- "$work/options.png"
close_and_wait "$window" "$pid" || { echo "the program did not exit after the close request" >&2; exit 1; }
wait "$pid" || { echo "exit status $?" >&2; cat "$work/err.log" >&2; exit 1; }
INNER

# Where the buttons are in the 800 px window: the toolbar wraps onto two rows, the stage strip
# follows.
export RESULTS_X=305 GEOMETRY_X=55 TOOLBAR_Y=44 M_X=361 NODE_X=130 MEMBER_X=210 OPTIONS_X=480 STRIP_Y=113
run_session 1400x900 "$program" "$work" "$here"
[[ -n "$shots" ]] && mkdir -p "$shots" && for s in start results diagram node member options; do cp "$work/$s.png" "$shots/shell-$s.png"; done
# The number of pixels of the region (an ImageMagick crop) within 8 % of the colour "r,g,b".
near() {
  convert "$1" -crop "$2" +repage -fuzz 8% -fill black +opaque "rgb($3)" -fill white -opaque "rgb($3)" \
    -format '%[fx:round(mean*w*h)]' info:
}
failed=0
width=$(identify -format %w "$work/start.png")
toolbar=800x60+0+28
options_panel=240x150+460+130
status=800x30+0+570
canvas=200x220+240+135
results_fill=$(near "$work/results.png" "$toolbar" "130,70,205")
current=$(near "$work/results.png" "$status" "21,128,61")
diagram=$(compare -metric AE -fuzz 3% "$work/results.png[$canvas]" "$work/diagram.png[$canvas]" null: 2>&1 || true)
geometry_fill=$(near "$work/node.png" "$toolbar" "35,100,200")
options=$(compare -metric AE -fuzz 3% "$work/member.png[$options_panel]" "$work/options.png[$options_panel]" null: 2>&1 || true)
echo "Results fill $results_fill, current $current, canvas pixels changed by M $diagram, Geometry fill $geometry_fill, pixels changed by the Options drop-down $options"
check "the window is 800 px wide" '(( width == 800 ))'
check "the Results button is filled with its colour" '(( results_fill > 300 ))'
check "the status bar says the analysis is current" '(( current > 20 ))'
check "the M diagram changed the canvas" '(( ${diagram%%.*} > 100 ))'
check "the Geometry button is filled with its colour" '(( geometry_fill > 300 ))'
check "the Options drop-down shows the Tool panel below the strip" '(( ${options%%.*} > 2000 ))'
exit $failed

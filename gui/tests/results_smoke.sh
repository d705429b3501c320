#!/usr/bin/env bash
# Starts the built program under a virtual X server with the example project and auto-solve
# off, opens the Results tab (which offers Run analysis), clicks Run analysis (F5), then the
# Member forces page. Screenshots before and after (results-before.png, results-after.png in
# the output folder) are checked loosely: before, the primary button's accent fill in the
# bottom panel; after, no such button and the striped rows of the table there.
# Usage: results_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
project="$here/../assets/example_project.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4 project=$5
start_quillbeam "$program" "$project" 'Quillbeam$' "$work" || exit 1
settle_screen "$work/first.png" || { echo "the window never settled" >&2; exit 1; }
# The window's 1280 × 800 px at the screen's corner: the bottom panel's tab row at y 576.
click_at 144 576                     # the Results tab
xwd -root -silent | convert xwd:- "$out/results-before.png"
click_at 729 606                     # Run analysis (F5), after the not-run text
click_at 507 606                     # Member forces, in the title row of the result
# The member forces table's striped rows in the bottom panel.
wait_for_colour "$work/table.png" 1280x200+0+560 236,238,241 20000 60 || echo "no member forces table came" >&2
xwd -root -silent | convert xwd:- "$out/results-after.png"
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out" "$project"

# The bottom panel, y 560 to 760.
count() { colour_count "$1" 1280x200+0+560 "$2"; }
failed=0
before_button=$(count "$out/results-before.png" 37,99,235)
after_button=$(count "$out/results-after.png" 37,99,235)
stripes=$(count "$out/results-after.png" 236,238,241)
stripes_before=$(count "$out/results-before.png" 236,238,241)
echo "accent pixels before $before_button, after $after_button; striped-row pixels after $stripes"
check "Run analysis offered" '(( before_button > 300 ))'
check "no Run button once solved" '(( after_button < 50 ))'
check "the member forces table" '(( stripes > 20000 && stripes_before == 0 ))'
exit $failed

#!/usr/bin/env bash
# Starts the built program under a virtual X server with the portal frame of data/ (no load
# case yet) and right-clicks a rafter on the canvas: the context menu opens at the pointer
# (screenshot context-menu.png). Its entry "Add load in the current case" then puts the Member
# load tool's load on the rafter, creating the first load case, and shows the loads
# (context-menu-load.png). Checked loosely: no load colour before, the load drawn after.
# Usage: context_menu_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
cp "$here/data/portal_frame.json" "$work/portal_frame.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 LANGUAGE=en \
  "$program" "$work/portal_frame.json" >"$work/out.log" 2>"$work/err.log" &
pid=$!
window=$(require_window 'Portal \(portal_frame\.json\) — Quillbeam$' "$pid" "$work/out.log" "$work/err.log") || exit 1
xdotool windowfocus --sync "$window" 2>/dev/null || true
# The first frames: the canvas background of the light theme fills most of the central panel.
wait_for_colour "$work/first.png" 1280x800+0+0 250,250,248 100000 60 || { cat "$work/err.log" >&2; exit 1; }
screen_still || echo "the window kept changing" >&2
shot() { xwd -id "$window" -silent | convert xwd:- "$out/$1.png"; }
# The fitted view of the portal in the 1400 × 900 window: the left rafter runs from the eaves
# to the ridge; the pointer rests on its middle (its hover shows) before the button goes down.
move_pointer 400 276 "$window"
after_input xdotool click 3 || echo "the right click opened nothing" >&2
shot context-menu
# The menu opens with its corner at the pointer: Member window…, End connections, then Add load.
move_pointer 500 340 "$window"
xdotool click 1
wait_for_colour "$work/load.png" 1280x800+0+0 185,30,70 50 60 || echo "no load came after Add load" >&2
move_pointer 5 5 "$window"
screen_still || echo "the window kept changing" >&2
shot context-menu-load
status=0
# The new load makes the project unsaved: the close is answered by a dialog, so end it here.
end_process "$pid"
wait "$pid" 2>/dev/null
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out"

# The number of pixels within 6 % of the colour "r,g,b" in the picture.
count() {
  convert "$1" -fuzz 6% -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
    -format '%[fx:round(mean*w*h)]' info:
}
failed=0
before=$(count "$out/context-menu.png" 185,30,70)
after=$(count "$out/context-menu-load.png" 185,30,70)
echo "load colour pixels: $before with the menu open, $after after Add load"
check "no load before" '(( before < 20 ))'
check "the load is drawn on the rafter" '(( after > 150 ))'
exit $failed

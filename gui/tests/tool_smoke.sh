#!/usr/bin/env bash
# Draws a small portal frame in the running program under a virtual X server, as a user does
# with the keys and the mouse: N and four clicks place the nodes, M and a chain of clicks draws
# the three members, S places a fixed support at each foot, L a nodal load at the top left
# and Q a uniform load on the beam. The screenshot must show members, supports and loads in
# the light theme's colours, where the empty start showed none of them, and the window title
# must mark the project as changed, and a close request must ask before the edits are lost.
# Usage: tool_smoke.sh path/to/quillbeam [folder for the screenshots]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
shots=${2:-}
make_work_folder

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3
mkdir -p "$work/config"
printf '{ "theme": "light" }\n' > "$work/config/settings.json"
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 TMPDIR="$work" \
  "$program" >"$work/out.log" 2>"$work/err.log" &
pid=$!
window=$(require_window '^Untitled — Quillbeam$' "$pid" "$work/out.log" "$work/err.log") || exit 1
xdotool windowfocus --sync "$window" 2>/dev/null || true
settle_screen "$work/first.png" 60 || echo "the window never settled" >&2
shot() { xwd -id "$window" -silent | convert xwd:- "$work/$1.png"; }
# The pointer rests on the canvas long enough for a frame to see it before the button goes down.
# Each input waits for the frame that shows it: the pointer's position in the status bar and
# the tool's preview, the node or member placed, the tool chosen in the toolbar.
click_at() {
  move_pointer "$1" "$2" "$window"
  after_input xdotool click 1 || echo "the click at ($1, $2) changed nothing" >&2
}
key() { after_input xdotool key --window "$window" "$1" || echo "the key $1 changed nothing" >&2; }

move_pointer 5 5 "$window"
screen_still || echo "the window kept changing" >&2
shot before
# The empty project's view: the model origin at (391, 435), about 103 px to the metre, the grid
# snapping to 0.2 m; the points below are model points (0, 0), (0, 2), (3, 2) and (3, 0).
ax=391 ay=435 bx=391 by=229 cx=700 cy=229 dx=700 dy=435
key n
for p in "$ax $ay" "$bx $by" "$cx $cy" "$dx $dy"; do click_at $p; done
key m
for p in "$ax $ay" "$bx $by" "$cx $cy" "$dx $dy"; do click_at $p; done
key Escape
key s
click_at $ax $ay
click_at $dx $dy
key l
click_at $bx $by
key q
# The member load form may take a second row of the stage strip, which moves the canvas down:
# the beam is found on a screenshot, in the frame colour (37, 99, 235), below where it was.
shot q
beam_y=$(convert "$work/q.png" -crop 1x120+545+$((cy - 10)) +repage -depth 8 txt:- |
  awk -F'[(),:]+' -v top=$((cy - 10)) 'NR > 1 { r = $4; g = $5; b = $6;
    if (r > 12 && r < 62 && g > 74 && g < 124 && b > 210) { print top + $2 + 0; exit } }')
click_at 545 "${beam_y:-$cy}"
key Escape
move_pointer 5 5 "$window"
screen_still || echo "the window kept changing" >&2
shot after
xdotool getwindowname "$window" > "$work/title.txt"
# With unsaved changes the close request is answered by the unsaved-changes dialog, so the
# program must still run; it is then ended.
# The close request is answered by the question about the unsaved changes.
before=$(screen_digest)
python3 "$here/wm_close.py" "$window"
wait_for_screen_change "$before" || echo "the close request showed nothing" >&2
screen_still || echo "the window kept changing" >&2
if ! running "$pid"; then
  echo "the program closed without asking about the unsaved changes" >&2
  exit 1
fi
end_process "$pid"
wait "$pid" 2>/dev/null
exit 0
INNER

# The number of pixels within 6 % of the colour "r,g,b" in the picture.
count() {
  convert "$1" -fuzz 6% -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
    -format '%[fx:round(mean*w*h)]' info:
}

run_session 1400x900 "$program" "$work" "$here"
[[ -f "$work/after.png" ]] || { echo "no screenshot after the edits" >&2; cat "$work/err.log" >&2; exit 1; }
[[ -n "$shots" ]] && cp "$work/before.png" "$shots/tools-before.png" && cp "$work/after.png" "$shots/tools-after.png"

frames=$(count "$work/after.png" "37,99,235")
supports=$(count "$work/after.png" "5,150,105")
loads=$(count "$work/after.png" "185,30,70")
loads_before=$(count "$work/before.png" "185,30,70")
supports_before=$(count "$work/before.png" "5,150,105")
title=$(cat "$work/title.txt")
echo "after: frame members $frames, supports $supports, loads $loads; before: supports $supports_before, loads $loads_before; title '$title'"
(( frames > 800 )) || { echo "the members were not drawn" >&2; exit 1; }
(( supports > 50 && supports_before < 20 )) || { echo "the supports were not placed" >&2; exit 1; }
(( loads > 300 && loads_before < 20 )) || { echo "the loads were not placed" >&2; exit 1; }
[[ "$title" == "*Untitled — Quillbeam" ]] || { echo "the title does not show the change: $title" >&2; exit 1; }

#!/usr/bin/env bash
# Starts the built program under a virtual X server with the portal frame of data/ on its
# command line, once in the light and once in the dark theme, takes a screenshot of the window
# and checks that the canvas shows the structure: pixels of the frame-member, bar and support
# colours of that theme, and the canvas background over most of the central panel.
# Usage: canvas_smoke.sh path/to/quillbeam [folder for the screenshots]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
shots=${2:-}
make_work_folder
cp "$here/data/portal_frame.json" "$work/portal_frame.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 theme=$4 background=$5
mkdir -p "$work/config-$theme"
printf '{ "theme": "%s" }\n' "$theme" > "$work/config-$theme/settings.json"
QUILLBEAM_CONFIG_DIR="$work/config-$theme" LIBGL_ALWAYS_SOFTWARE=1 \
  "$program" "$work/portal_frame.json" >"$work/out.log" 2>"$work/err.log" &
pid=$!
window=$(require_window '^Portal \(portal_frame\.json\) — Quillbeam$' "$pid" "$work/out.log" "$work/err.log") || exit 1
# The pointer stays off the canvas, so no hover highlight changes the colours counted.
xdotool mousemove --window "$window" 5 5 2>/dev/null || true
# The canvas background over most of the central panel shows the first frames drawn; the
# screenshot is taken once the window has stopped changing.
wait_for_colour "$work/first-$theme.png" 1280x800+0+0 "$background" 150000 60 ||
  echo "$theme: the canvas background did not come" >&2
screen_still || echo "$theme: the window kept changing" >&2
xwd -id "$window" -silent | convert xwd:- "$work/shot-$theme.png"
close_and_wait "$window" "$pid" || { echo "the program did not exit after the close request" >&2; exit 1; }
wait "$pid" || { echo "exit status $?" >&2; cat "$work/err.log" >&2; exit 1; }
INNER

# The number of pixels within 6 % of the colour "r,g,b" in the picture.
count() {
  convert "$1" -fuzz 6% -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
    -format '%[fx:round(mean*w*h)]' info:
}

check() {
  local theme=$1 background=$2 frames=$3 bars=$4 supports=$5
  local shot="$work/shot-$theme.png"
  run_session 1400x900 "$program" "$work" "$here" "$theme" "$background"
  [[ -n "$shots" ]] && cp "$shot" "$shots/canvas-$theme.png"
  local n_background n_frames n_bars n_supports
  n_background=$(count "$shot" "$background")
  n_frames=$(count "$shot" "$frames")
  n_bars=$(count "$shot" "$bars")
  n_supports=$(count "$shot" "$supports")
  echo "$theme: background $n_background, frame members $n_frames, bars $n_bars, supports $n_supports"
  (( n_background > 150000 )) || { echo "$theme: the canvas background is missing" >&2; exit 1; }
  (( n_frames > 500 )) || { echo "$theme: no frame members drawn" >&2; exit 1; }
  (( n_bars > 100 )) || { echo "$theme: no bars drawn" >&2; exit 1; }
  (( n_supports > 100 )) || { echo "$theme: no supports drawn" >&2; exit 1; }
}

check light "250,250,248" "37,99,235" "56,130,190" "5,150,105"
check dark "27,30,34" "96,165,250" "125,211,252" "52,211,153"

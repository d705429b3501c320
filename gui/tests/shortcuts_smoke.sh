#!/usr/bin/env bash
# Keys and menus in the running program under a virtual X server with a German keyboard
# layout, where the keys labelled Z and Y sit where a US keyboard has Y and Z. N and a click
# place a node; Ctrl+Z (the key labelled Z) must undo it and Ctrl+Y (the key labelled Y) redo
# it, each key pressed and released while the program waits for events. Then Edit > Undo,
# chosen with the mouse in a window 800 px wide, undoes the node again. The window title tells
# whether the project holds unsaved changes.
# Usage: shortcuts_smoke.sh path/to/quillbeam [folder for the screenshots]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
shots=${2:-}
make_work_folder

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3
setxkbmap de || { echo "cannot set the German layout" >&2; exit 1; }
mkdir -p "$work/config"
printf '{ "theme": "light", "auto_solve": false }\n' > "$work/config/settings.json"
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 TMPDIR="$work" \
  "$program" >"$work/out.log" 2>"$work/err.log" &
pid=$!
window=$(require_window '^Untitled — Quillbeam$' "$pid" "$work/out.log" "$work/err.log") || exit 1
xdotool windowsize --sync "$window" 800 600 2>/dev/null || xdotool windowsize "$window" 800 600
xdotool windowfocus --sync "$window" 2>/dev/null || true
settle_screen "$work/first.png" 60 || echo "the window never settled" >&2
shot() { xwd -id "$window" -silent | convert xwd:- "$work/$1.png"; }
# The title once it matches PATTERN, waiting up to 10 s; the last title seen otherwise.
title_after() {
  local title=""
  for _ in $(seq 1 50); do
    title=$(xdotool getwindowname "$window")
    [[ "$title" =~ $1 ]] && break
    sleep 0.2
  done
  printf '%s' "$title"
}
# Each input waits for the frame that shows it (a hover, the pointer's position in the status
# bar, a menu opened or closed).
click_at() {
  move_pointer "$1" "$2" "$window"
  after_input xdotool click 1 || echo "the click at ($1, $2) changed nothing" >&2
}
# The pointer rests off the canvas, so that the program waits for events when the key comes;
# the window has come to rest before the key.
rest() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  if (( X != 400 || Y != 5 )); then move_pointer 400 5 "$window"; fi
  screen_still || echo "the window kept changing" >&2
}
failed=0
check_title() {
  local want=$1 what=$2 title
  title=$(title_after "^${want//\*/\\*}$")
  if [[ "$title" == "$want" ]]; then echo "ok: $what"; else echo "FAILED: $what (title '$title')" >&2; failed=1; fi
}

rest
after_input xdotool key --window "$window" n || echo "N chose no tool" >&2
click_at 330 250
check_title '*Untitled — Quillbeam' "N and a click placed a node"
rest
xdotool key --window "$window" ctrl+z
check_title 'Untitled — Quillbeam' "Ctrl+Z on the key labelled Z undid it"
rest
xdotool key --window "$window" ctrl+y
check_title '*Untitled — Quillbeam' "Ctrl+Y on the key labelled Y redid it"
rest
# Edit is the second menu of the bar; its first entry is Undo.
click_at 52 10
shot menu
click_at 90 33
check_title 'Untitled — Quillbeam' "Edit > Undo undid it"
screen_still || echo "the window kept changing" >&2
shot after
end_process "$pid"
wait "$pid" 2>/dev/null
exit "$failed"
INNER

status=0
run_session 1000x700 "$program" "$work" "$here" || status=$?
if [[ -n "$shots" ]]; then
  mkdir -p "$shots"
  for name in menu after; do
    [[ -f "$work/$name.png" ]] && cp "$work/$name.png" "$shots/shortcuts-$name.png"
  done
fi
if (( status != 0 )); then cat "$work/err.log" >&2 2>/dev/null || true; fi
exit "$status"

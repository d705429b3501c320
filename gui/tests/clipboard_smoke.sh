#!/usr/bin/env bash
# Copy in the running program under a virtual X server, read back from the X clipboard as
# another program reads it: a click selects the left rafter of the portal frame of data/,
# Ctrl+C asks for the insertion point, a click on the canvas gives it, and `xclip` must then
# receive the summary "Quillbeam selection: 2 nodes, 1 member" from the program's CLIPBOARD
# selection. Each step waits for the frame that shows it; the last screen is kept as
# clipboard.png.
# Usage: clipboard_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$1" "$2"
cp "$here/data/portal_frame.json" "$work/portal_frame.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 out=$3
export LANGUAGE=en
start_quillbeam "$program" "$work/portal_frame.json" 'Portal \(portal_frame\.json\) — Quillbeam$' "$work" || exit 1
xdotool windowfocus --sync "$window" 2>/dev/null || true
fail() {
  echo "FAILED: $1" >&2
  xwd -root -silent | convert xwd:- "$out/clipboard.png"
  cat "$work/out.log" >&2
  end_process "$pid"
  exit 1
}
# The first frames drawn and the fitted view of the portal still: in the 1280 × 800 window the
# left rafter runs from the eaves to the ridge, its middle at (400, 276). A change anywhere on
# the screen (the pointer's position in the status bar, the selection, the notice) shows that
# a frame took the input before it.
settle_screen "$work/first.png" 60 || fail "the window did not settle"
canvas=1400x900+0+0
before=$(region_digest "$canvas")
xdotool mousemove 400 276
wait_for_region_change "$canvas" "$before" || fail "the pointer over the rafter was not seen"
before=$(region_digest "$canvas")
xdotool click 1
wait_for_region_change "$canvas" "$before" || fail "a click did not select the rafter"
before=$(region_digest "$canvas")
xdotool key ctrl+c
wait_for_region_change "$canvas" "$before" || fail "Ctrl+C did not ask for the insertion point"
before=$(region_digest "$canvas")
xdotool mousemove 520 420
wait_for_region_change "$canvas" "$before" || fail "the insertion point did not follow the pointer"
xdotool click 1
# Another client asks the program for its CLIPBOARD selection, as a paste into an editor does.
want="Quillbeam selection: 2 nodes, 1 member"
got=""
for _ in $(seq 1 100); do
  got=$(timeout 5 xclip -o -selection clipboard 2>/dev/null || true)
  [[ "$got" == "$want" ]] && break
  sleep 0.2
done
xwd -root -silent | convert xwd:- "$out/clipboard.png"
end_process "$pid"
wait "$pid" 2>/dev/null || true
if [[ "$got" != "$want" ]]; then
  echo "FAILED: the X clipboard holds '$got', not '$want'" >&2
  exit 1
fi
echo "ok: the X clipboard holds '$got'"
INNER
run_session 1400x900 "$program" "$work" "$out"

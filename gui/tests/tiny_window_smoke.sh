#!/usr/bin/env bash
# The window at the sizes at which the toolkit once aborted, replayed as the fault test found
# them. First the example project at 708 × 359 and 1280 × 340 (the top strips and the bottom
# panel took the whole height), at 1 × 1 and back at 1280 × 800, where it must draw. Then an
# empty project at 811 × 490: the pointer jumps from the canvas onto the top edge of the bottom
# panel and the left button goes down at once; neither the press nor its release may move the
# edge. The program must answer its window manager's ping after each step and close cleanly.
# Usage: tiny_window_smoke.sh path/to/quillbeam path/to/example_project.json OUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$(realpath "$1")" "$3"
cp "$(realpath "$2")" "$work/hall.json"

cat > "$work/session.sh" <<'INNER'
program=$1
work=$2
out=$3
fail() { echo "$*" >&2; cat "$work/out.log" >&2; end_process "$pid"; exit 1; }
alive() { running "$pid" && answers_ping "$window" 30; }
closes() {
  close_and_wait "$window" "$pid" || fail "the window did not close"
  wait "$pid" || fail "exit status $? after the close"
}

start_quillbeam "$program" "$work/hall.json" '^Industrial hall with annex \(hall\.json\) — Quillbeam$' "$work" ||
  exit 1
alive || fail "no answer at the start"
for size in "708 359" "1280 340" "1 1" "2 600" "1280 800"; do
  xdotool windowsize "$window" $size
  alive || fail "no answer at $size"
done
settle_window "$window" "$out/tiny_window_restored.png"
(( $(convert "$out/tiny_window_restored.png" -format %k info:) > 20 )) || fail "nothing drawn at 1280 x 800"
closes

QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 "$program" >"$work/out.log" 2>&1 &
pid=$!
window=$(require_window '^Untitled — Quillbeam$' "$pid" "$work/out.log") || exit 1
xdotool windowsize "$window" 811 490
canvas=(340 150)
xdotool mousemove "${canvas[@]}"
alive || fail "no answer at 811 x 490"
settle_window "$window" "$out/tiny_window_before.png"
# The bottom panel's top edge: going up from inside the panel (right of its tabs), past the
# separator under the tab row, to where the panel's colour ends.
top=$(convert "$out/tiny_window_before.png" -crop "1x300+${canvas[0]}+100" -depth 8 txt:- |
  awk 'NR > 1 { split($1, at, "[,:]"); c[at[2]] = $3 }
       END { p = c[299]; y = 299
             while (y > 0 && c[y] == p) --y
             while (y > 0 && c[y] != p) --y
             while (y > 0 && c[y] == p) --y
             if (y > 0) print y + 101 }')
[[ -n "$top" ]] || fail "no bottom panel below the canvas"
echo "the bottom panel's top edge at y $top"
xdotool mousemove 400 $((top + 2)) mousedown 1
alive || fail "no answer after the press on the edge"
xdotool mouseup 1
xdotool mousemove "${canvas[@]}"
alive || fail "no answer after the release"
settle_window "$window" "$out/tiny_window_after.png"
cmp -s "$out/tiny_window_before.png.xwd" "$out/tiny_window_after.png.xwd" ||
  { compare -metric AE "$out/tiny_window_before.png" "$out/tiny_window_after.png" null: 2>&1 || true; fail "the press moved the edge"; }
closes
INNER
run_session 1400x900 "$program" "$work" "$out"

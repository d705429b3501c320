#!/usr/bin/env bash
# Shows the cross-section editor's body in a real window under a virtual X server, in the light
# and the dark theme, with a stored T section of custom colour, takes a screenshot of each
# (section-preview-light.png, section-preview-dark.png in the output folder) and checks it
# loosely: the section's blended fill, the dashed centroid axes in the axis colour, and text.
# Usage: section_preview_smoke.sh path/to/quillbeam_section_editor_window output-folder
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
make_work_folder
mkdir -p "$out"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4
status=0
for theme in light dark; do
  LIBGL_ALWAYS_SOFTWARE=1 "$program" "$theme" >"$work/out-$theme.log" 2>&1 &
  pid=$!
  window=$(require_window 'Quillbeam section editor' "$pid" "$work/out-$theme.log") || exit 1
  # The auto-sized window settles over a few frames.
  settle_screen "$out/section-preview-$theme.png" || { echo "the $theme window never settled" >&2; status=1; }
  close_and_wait "$window" "$pid" || status=1
  wait "$pid" || status=1
done
exit $status
INNER
run_session 1100x700 "$program" "$work" "$here" "$out"

# How many pixels have exactly the colour "r,g,b".
count() { convert "$1" -depth 8 -format %c histogram:info:- | awk -v want="($2)" '{ gsub(/ /, "", $2); if ($2 == want) { sub(/:/, "", $1); n += $1 } } END { print n + 0 }'; }
failed=0
check() {  # description, test
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1" >&2; failed=1; fi
}
for theme in light dark; do
  shot="$out/section-preview-$theme.png"
  # (90, 120, 160) moved 35 % toward the panel colour; the axis colour of the mode.
  if [[ $theme == light ]]; then fill=144,163,190; axis=29,78,216
  else fill=70,90,118; axis=96,165,250; fi
  fills=$(count "$shot" "$fill")
  axes=$(count "$shot" "$axis")
  echo "$theme: fill pixels $fills, axis pixels $axes"
  check "$theme section fill" '(( fills > 1500 ))'
  check "$theme dashed axes and y_c label" '(( axes > 60 ))'
done
exit $failed

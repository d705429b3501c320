#!/usr/bin/env bash
# Starts the built program under a virtual X server in the light and in the dark theme, each
# time with a project file that cannot be read, so that the window shows the error dialog
# with its primary OK button and the icons of the tab row and the messages log. Takes a
# screenshot of each (theme-light.png, theme-dark.png in the output folder) and checks the
# theme's colours: the panel fill at a corner of the toolbar strip, the button fill of the
# dialog and the error tag of the log, and none of the other theme's panel fill.
# Usage: theme_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
program=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
make_work_folder
mkdir -p "$out"
printf '{ "format_version": 1, "project": ' > "$work/broken.json"  # cut short

cat > "$work/session.sh" <<'INNER'
program=$1
work=$2
here=$3
out=$4
status=0
for theme in light dark; do
  mkdir -p "$work/config-$theme"
  printf '{"theme": "%s"}' "$theme" > "$work/config-$theme/settings.json"
  QUILLBEAM_CONFIG_DIR="$work/config-$theme" LIBGL_ALWAYS_SOFTWARE=1 \
    "$program" "$work/broken.json" >"$work/out-$theme.log" 2>&1 &
  pid=$!
  window=$(require_window 'Quillbeam$' "$pid" "$work/out-$theme.log") || exit 1
  # The dialog appears, is measured and centred over a few frames.
  settle_screen "$out/theme-$theme.png" || { echo "the $theme window never settled" >&2; status=1; }
  if ! close_and_wait "$window" "$pid"; then
    echo "the program did not exit in the $theme theme" >&2
    status=1
  fi
  wait "$pid" || status=1
done
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out"

# The colour of one pixel, "r,g,b".
pixel() { convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- | sed -n 's/.*srgb(\([0-9]*,[0-9]*,[0-9]*\)).*/\1/p;s/.*(\([0-9]*,[0-9]*,[0-9]*\)).*#.*/\1/p' | head -n 1; }
# How many pixels have exactly the colour "r,g,b".
count() { convert "$1" -depth 8 -format %c histogram:info:- | awk -v want="($2)" '{ gsub(/ /, "", $2); if ($2 == want) { sub(/:/, "", $1); n += $1 } } END { print n + 0 }'; }

failed=0
check() {  # description, test
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1" >&2; failed=1; fi
}
for theme in light dark; do
  shot="$out/theme-$theme.png"
  if [[ $theme == light ]]; then panel=243,244,246; other=32,35,40; error=185,28,28
  else panel=32,35,40; other=243,244,246; error=248,113,113; fi
  corner=$(pixel "$shot" 4 30)  # the toolbar strip below the menu bar, window at the screen's corner
  button=$(count "$shot" 37,99,235)
  tag=$(count "$shot" "$error")
  stray=$(count "$shot" "$other")
  echo "$theme: toolbar corner ($corner), accent pixels $button, error-tag pixels $tag, other panel pixels $stray"
  check "$theme panel fill" '[[ "$corner" == "$panel" ]]'
  check "$theme primary button" '(( button > 300 ))'
  check "$theme error tag" '(( tag > 10 ))'
  check "$theme has no $other" '(( stray == 0 ))'
done
exit $failed

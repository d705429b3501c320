#!/usr/bin/env bash
# Shows the About window and the Settings window, each alone in a real window under a virtual
# X server, and takes screenshots (in the output folder): About with its logo in the light
# theme; Settings in the light and the dark theme on its General tab and, after a click on
# the Canvas colors tab, with the preview picture; then, in a fresh window of each theme, the
# language list opened and Russian (light) or Czech (dark) chosen in it, the window speaking it
# from the next frame. Checks them loosely: the logo's blue, the preview's canvas background
# of each theme, and the language the program reports after the click.
# Usage: shell_windows_smoke.sh path/to/quillbeam_shell_windows_window output-folder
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
shot() { settle_screen "$out/$1.png" || { echo "$1 never settled" >&2; status=1; }; }
start() {  # what, theme
  LANGUAGE=en LIBGL_ALWAYS_SOFTWARE=1 "$program" "$1" "$2" >"$work/out-$1-$2.log" 2>&1 &
  pid=$!
  window=$(require_window 'Quillbeam shell windows' "$pid" "$work/out-$1-$2.log") || exit 1
  # Software OpenGL on a loaded machine may take seconds for the first frame.
  settle_screen "$work/first.png" || status=1
}
stop() {
  close_and_wait "$window" "$pid" || status=1
  wait "$pid" || status=1
}
start about light
shot about-light
stop
for theme in light dark; do
  start settings "$theme"
  shot "settings-general-$theme"
  # The window opens centred on the 900 × 640 screen; its tab row starts below the title.
  after_input xdotool mousemove 350 155 click 1 || echo "the Canvas colors tab did not open" >&2
  # The tab's preview shows the theme's canvas background.
  if [[ $theme == light ]]; then background=250,250,248; else background=27,30,34; fi
  wait_for_colour "$work/preview.png" 900x640+0+0 "$background" 15000 60 || echo "no canvas preview in $theme" >&2
  shot "settings-canvas-$theme"
  stop
done
# The language combo is the General tab's first row; its list opens below it, the system
# entry first, then English, Polski, Deutsch, Svenska, Русский, Français, Español, Italiano,
# Čeština, one row each.
for pick in "light ru 345" "dark cs 429"; do
  read -r theme code y <<<"$pick"
  start settings "$theme"
  after_input xdotool mousemove 415 211 click 1 || echo "the language list did not open" >&2
  shot "settings-languages-$theme"
  before=$(screen_digest)
  xdotool mousemove 400 "$y" click 1
  for _ in $(seq 1 300); do grep -q "language: $code" "$work/out-settings-$theme.log" && break; sleep 0.1; done
  wait_for_screen_change "$before" || echo "the window did not change for $code" >&2
  shot "settings-$code-$theme"
  cp "$work/out-settings-$theme.log" "$out/settings-language-$theme.log"
  stop
done
exit $status
INNER
run_session 900x640 "$program" "$work" "$here" "$out"

count() { colour_count "$1" "$(identify -format '%wx%h+0+0' "$1")" "$2"; }
failed=0
logo=$(count "$out/about-light.png" 29,78,216)
echo "about: logo blue pixels $logo"
check "the About window shows the logo" '(( logo > 400 ))'
for theme in light dark; do
  if [[ $theme == light ]]; then background=250,250,248; else background=27,30,34; fi
  before=$(count "$out/settings-general-$theme.png" "$background")
  after=$(count "$out/settings-canvas-$theme.png" "$background")
  echo "$theme: canvas background pixels $before on General, $after on Canvas colors"
  check "$theme General tab has no preview" '(( before < 500 ))'
  check "$theme Canvas colors tab shows the preview" '(( after > 15000 ))'
done
check "Russian chosen in the light window" 'grep -q "language: ru" "$out/settings-language-light.log"'
check "Czech chosen in the dark window" 'grep -q "language: cs" "$out/settings-language-dark.log"'
exit $failed

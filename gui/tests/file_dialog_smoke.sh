#!/usr/bin/env bash
# File > Save As through the native dialog (zenity), driven with xdotool under a virtual X
# server: "hall" typed in the dialog saves hall.json and the title follows; typed again while
# hall.json exists, the dialog is asked again with the whole name and its overwrite question
# must be answered before the file is replaced. Then File > Quit closes the window.
# Usage: file_dialog_smoke.sh path/to/quillbeam
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
make_work_folder

cat > "$work/session.sh" <<'INNER'
program=$1
work=$2
here=$3
fail() { echo "$*" >&2; cat "$work/out.log" >&2; kill "$pid" 2>/dev/null; exit 1; }
# The File menu's entries, px from the window's top left at the default font (see the menu bar).
file_menu=(14 10) save_as=(60 119) quit=(40 197)

# Waits up to 60 s for the program's window titled exactly $1.
wait_for_title() {
  local pattern
  pattern=$(printf '%s' "$1" | sed 's/[][().*^$+?{}|\\]/\\&/g')
  for _ in $(seq 1 300); do
    window=$(xdotool search --name "^${pattern}\$" 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}
# The newest visible zenity window other than $1 (if given), waiting up to 20 s for one: the
# overwrite question opens over the file dialog, and on a loaded machine it takes a while.
dialog_window() {
  local other=${1:-}
  for _ in $(seq 1 100); do
    dialog=$(xdotool search --onlyvisible --class zenity 2>/dev/null | grep -vx "${other:-none}" | tail -n 1 || true)
    [[ -n "$dialog" ]] && return 0
    sleep 0.2
  done
  return 1
}
click() { xdotool mousemove "$1" "$2" click 1; sleep 0.4; }
# File > Save As…, then "hall" typed over the offered name and Return.
save_as_hall() {
  click "${file_menu[@]}"
  click "${save_as[@]}"
  dialog_window || fail "no save dialog appeared"
  sleep 1
  xdotool windowfocus --sync "$dialog"
  xdotool key ctrl+a
  xdotool type --delay 40 hall
  xdotool key Return
}

cd "$work"
# The virtual X server has no session bus: GTK's accessibility bridge would wait for one.
export NO_AT_BRIDGE=1 GTK_A11Y=none
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 "$program" >"$work/out.log" 2>&1 &
pid=$!
wait_for_title 'Untitled — Quillbeam' || fail "no window"
sleep 1

save_as_hall
wait_for_title 'Untitled (hall.json) — Quillbeam' || fail "the title did not follow the save"
grep -q '"format_version": 1' "$work/hall.json" || fail "hall.json is not a project file"
[[ ! -e "$work/hall" ]] || fail "the name as typed was written"

echo marker > "$work/hall.json"
save_as_hall
sleep 1.5
dialog_window || fail "hall.json exists, but the dialog was not asked again"
[[ $(cat "$work/hall.json") == marker ]] || fail "hall.json was replaced without asking"
if [[ -n "${QUILLBEAM_SCREENSHOT:-}" ]]; then xwd -root -silent | convert xwd:- "$QUILLBEAM_SCREENSHOT" || true; fi
# OK, with the whole name as offered; clicked, since a Return may go to the file list.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
click $((X + WIDTH - 30)) $((Y + HEIGHT - 24))
file_dialog=$dialog
dialog_window "$file_dialog" || fail "no overwrite question"
# Replace is the question's default button. Mapped is not yet drawn, and GTK may take seconds
# to draw it on a loaded machine without a session bus: a Return that came too early is lost,
# so it is given again while the question stays open and the file is unchanged.
replaced() { grep -q '"format_version": 1' "$work/hall.json"; }
for _ in $(seq 1 20); do
  sleep 2
  replaced && break
  xdotool search --onlyvisible --class zenity 2>/dev/null | grep -qx "$dialog" || continue
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  xdotool key Return
done
for _ in $(seq 1 50); do
  replaced && break
  sleep 0.2
done
grep -q '"format_version": 1' "$work/hall.json" || fail "hall.json was not replaced after the question"

click "${file_menu[@]}"
click "${quit[@]}"
for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "File > Quit did not close the window"
wait "$pid"
status=$?
[[ $status -eq 0 ]] || fail "exit status $status"
INNER
run_session 1400x900 "$program" "$work" "$here"

#!/usr/bin/env bash
# File > Save As through the native dialog (zenity), driven with xdotool under a virtual X
# server: "hall" typed in the dialog saves hall.json and the title follows; typed again while
# hall.json exists, the dialog is asked again with the whole name and its overwrite question
# must be answered before the file is replaced (or, when the dialog's name entry completed the
# name itself, its own overwrite question). Then File > Quit closes the window.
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
fail() { echo "$*" >&2; cat "$work/out.log" >&2; end_process "$pid"; exit 1; }
# step TEXT: says how far the test got, so that a run ended by its timeout shows where.
step() { echo "$(date +%T) $*" >&2; }
# The File menu's entries, px from the window's top left at the default font (see the menu bar).
file_menu=(14 10) save_as=(60 119) quit=(40 197)

# Waits up to 60 s for the program's window titled exactly $1.
wait_for_title() {
  local pattern
  pattern=$(printf '%s' "$1" | sed 's/[][().*^$+?{}|\\]/\\&/g')
  for _ in $(seq 1 300); do
    window=$(xdotool search --name "^${pattern}\$" 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && return 0
    running "$pid" || return 1
    sleep 0.2
  done
  return 1
}
# dialog_window [WINDOW] [PROCESS]: sets `dialog` to the newest visible zenity window other
# than WINDOW and not of the zenity process PROCESS (if given), waiting up to 60 s for one: the
# overwrite question opens over the file dialog, and on a loaded machine it takes a while.
dialog_window() {
  local other=${1:-} process=${2:-} found
  for _ in $(seq 1 300); do
    dialog=""
    for found in $(xdotool search --onlyvisible --class zenity 2>/dev/null); do
      [[ "$found" == "$other" ]] && continue
      [[ -n "$process" && "$(xdotool getwindowpid "$found" 2>/dev/null)" == "$process" ]] && continue
      dialog=$found
    done
    [[ -n "$dialog" ]] && return 0
    sleep 0.2
  done
  return 1
}
# dialog_shown: whether the window `dialog` is still visible.
dialog_shown() { xdotool search --onlyvisible --class zenity 2>/dev/null | grep -qx "$dialog"; }
# dialog_drawn [WINDOW] [PROCESS]: waits up to 60 s for the zenity window `dialog` to have drawn
# itself (its screenshot stops changing and shows its widgets): GTK maps a window before it
# draws it, and keys sent before then are lost. A window that went meanwhile (GTK maps and
# drops short-lived ones) gives way to another, chosen as dialog_window does.
dialog_drawn() {
  local deadline=$((SECONDS + 60))
  while (( SECONDS < deadline )); do
    if ! dialog_shown; then dialog_window "$@" || return 1; fi
    rm -f "$work/dialog.png"
    settle_window "$dialog" "$work/dialog.png" 2>/dev/null
    if [[ -s "$work/dialog.png" ]] && (( $(convert "$work/dialog.png" -format %k info: 2>/dev/null || echo 0) > 20 )) &&
      dialog_shown; then
      return 0
    fi
    sleep 0.2
  done
  return 1
}
# click X Y: a click on the program's window, each step waiting for the frame that shows it
# (the menu opened, the entry highlighted, the menu closed).
click() { click_at "$1" "$2"; }
# File > Save As…, then "hall" typed over the offered name and Return.
# save_as_hall [may_ask]: with may_ask, the dialog may ask its own overwrite question.
save_as_hall() {
  local may_ask=${1:-}
  click "${file_menu[@]}"
  click "${save_as[@]}"
  dialog_window || fail "no save dialog appeared"
  dialog_drawn || fail "the save dialog was never drawn"
  # A window GTK drops between the check and the focus refuses it (BadMatch): another is taken.
  for _ in 1 2 3; do
    xdotool windowfocus --sync "$dialog" 2>/dev/null && break
    dialog_drawn || fail "the save dialog went before it took the focus"
  done
  zenity=$(xdotool getwindowpid "$dialog")
  own_question=""
  # The dialog's zenity ends once it takes the name. On a loaded machine GTK may drop keys
  # that come while it is still busy, so the name is typed again while the same dialog
  # stays open. The name entry may complete "hall" to hall.json on its own before the Return
  # comes: then the dialog itself asks whether to replace hall.json (`own_question`).
  local attempt found
  for attempt in 1 2 3 4 5; do
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key ctrl+a
    xdotool type --delay 40 hall
    xdotool key Return
    for _ in $(seq 1 50); do
      [[ -d "/proc/$zenity" ]] || return 0
      for found in $(xdotool search --onlyvisible --class zenity 2>/dev/null); do
        # Not the completion's pop-up list, which is a window of its own without a frame, nor
        # a window GTK maps and drops again: the question stays.
        if [[ -n "$may_ask" && "$found" != "$dialog" &&
          "$(xdotool getwindowpid "$found" 2>/dev/null)" == "$zenity" ]] &&
          xwininfo -id "$found" 2>/dev/null | grep -q "Override Redirect State: no"; then
          sleep 1
          if xdotool search --onlyvisible --class zenity 2>/dev/null | grep -qx "$found"; then
            own_question=$found
            return 0
          fi
        fi
      done
      sleep 0.2
    done
    dialog_shown || dialog_window "" || fail "the save dialog went without ending its zenity"
  done
  fail "the save dialog did not take the name"
}

# The project folder is the home folder too: a dialog asked again with a whole path may still
# be changing to that path's folder when its OK is taken, and GTK then takes the name in the
# folder it started in, the home folder (seen on a loaded machine). Here both are the project's.
folder=$HOME
cd "$folder"
# The virtual X server has no session bus: GTK's accessibility bridge would wait for one.
export NO_AT_BRIDGE=1 GTK_A11Y=none
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 "$program" >"$work/out.log" 2>&1 &
pid=$!
wait_for_title 'Untitled — Quillbeam' || fail "no window"
settle_screen "$work/first.png" 60 || fail "the window never drew its first frame"

step "first save as hall"
save_as_hall
wait_for_title 'Untitled (hall.json) — Quillbeam' || fail "the title did not follow the save"
grep -q '"format_version": 1' "$folder/hall.json" || fail "hall.json is not a project file"
[[ ! -e "$folder/hall" ]] || fail "the name as typed was written"

step "hall.json saved; saving over it"
echo marker > "$folder/hall.json"
save_as_hall may_ask
if [[ -n "$own_question" ]]; then
  # The name entry completed the name itself: its dialog asks the question in its place.
  step "the dialog's own overwrite question"
  file_dialog=$dialog
  dialog=$own_question
  dialog_drawn "$file_dialog" || fail "the overwrite question was never drawn"
  [[ $(cat "$folder/hall.json") == marker ]] || fail "hall.json was replaced without asking"
else
  # The first dialog's zenity ends on Return; the dialog asked again is another zenity's.
  first_zenity=$zenity
  dialog_window "" "$first_zenity" || fail "hall.json exists, but the dialog was not asked again"
  dialog_drawn "" "$first_zenity" || fail "the dialog asked again was never drawn"
  [[ $(cat "$folder/hall.json") == marker ]] || fail "hall.json was replaced without asking"
  if [[ -n "${QUILLBEAM_SCREENSHOT:-}" ]]; then xwd -root -silent | convert xwd:- "$QUILLBEAM_SCREENSHOT" || true; fi
  # OK, with the whole name as offered; clicked, since a Return may go to the file list.
  step "dialog asked again; OK"
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  xdotool mousemove $((X + WIDTH - 30)) $((Y + HEIGHT - 24)) click 1
  file_dialog=$dialog
  dialog_window "$file_dialog" || fail "no overwrite question"
  dialog_drawn "$file_dialog" || fail "the overwrite question was never drawn"
fi
# Replace is the question's default button; the Return goes to it once the question is drawn.
# On a loaded machine without a session bus GTK may still drop a key that came early, so it
# is given again while the question stays open and the file is unchanged.
step "overwrite question drawn"
replaced() { grep -q '"format_version": 1' "$folder/hall.json"; }
for _ in $(seq 1 10); do
  replaced && break
  if xdotool search --onlyvisible --class zenity 2>/dev/null | grep -qx "$dialog"; then
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key Return
  fi
  for _ in $(seq 1 30); do
    replaced && break
    sleep 0.2
  done
done
grep -q '"format_version": 1' "$folder/hall.json" || fail "hall.json was not replaced after the question"

step "replaced; File > Quit"
click "${file_menu[@]}"
click "${quit[@]}"
for _ in $(seq 1 100); do
  running "$pid" || break
  sleep 0.1
done
running "$pid" && fail "File > Quit did not close the window"
wait "$pid"
status=$?
[[ $status -eq 0 ]] || fail "exit status $status"
INNER
run_session 1400x900 "$program" "$work" "$here"

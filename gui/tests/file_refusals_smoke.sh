#!/usr/bin/env bash
# Files that are no project files, given on the command line and through File > Open (the
# in-app chooser: no zenity on the path): a named pipe without a writer, /dev/zero, a folder
# (the command line only: a chooser enters a folder) and a sparse file just past the 1 GiB that
# is read. Each is refused at once with an error in the log and in the error dialog, and the
# window goes on answering; it closes cleanly afterwards. Then File > Save As onto the named
# pipe: the chooser asks before replacing it, the save is refused with an error in the log and
# the dialog, and the pipe is still a pipe.
# Usage: file_refusals_smoke.sh path/to/quillbeam OUT
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
begin_x_test "$(realpath "$1")" "$2"
mkfifo "$work/pipe.json"
mkdir "$work/folder.json"
truncate -s $(( (1 << 30) + 1 )) "$work/big.json"

cat > "$work/session.sh" <<'INNER'
program=$1
work=$2
out=$3
fail() { echo "$*" >&2; cat "$work/out.log" >&2; end_process "$pid"; exit 1; }
# In a window of 1280 × 800 px at the screen's corner: the left column of the Messages tab,
# where each error line shows its red tag, the middle of the screen, where the error dialog
# shows its blue OK button, and the chooser's name field.
messages=90x170+0+590 middle=1100x300+90+260 name_field=(700 529)
red=194,62,63 blue=37,99,235
start() {
  PATH=/nonexistent QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 "$program" "$@" >"$work/out.log" 2>&1 &
  pid=$!
  window=$(require_window '^Untitled — Quillbeam$' "$pid" "$work/out.log") || exit 1
}
# expect_refusal ERRORS WHAT: the log holds ERRORS error lines and the dialog shows; then
# Escape closes the dialog.
expect_refusal() {
  wait_for_colour "$out/refusal.png" "$messages" "$red" $(( $1 * 12 )) ||
    fail "no error line for $2 in the log"
  wait_for_colour "$out/refusal.png" "$middle" "$blue" 500 || fail "no error dialog for $2"
  answers_ping "$window" 30 || fail "no answer after $2"
  cp "$out/refusal.png" "$out/refused_$3.png"
  after_input xdotool key Escape || fail "Escape did not close the error dialog after $2"
}
closes() {
  close_and_wait "$window" "$pid" || fail "the window did not close"
  wait "$pid" || fail "exit status $? after the close"
}

for file in pipe.json folder.json big.json; do
  start "$work/$file"
  expect_refusal 1 "$file on the command line" "command_line_${file%.json}"
  closes
done
start /dev/zero
expect_refusal 1 "/dev/zero on the command line" command_line_zero
closes

start
errors=0
for path in "$work/pipe.json" /dev/zero "$work/big.json"; do
  after_input xdotool key --window "$window" ctrl+o || fail "Ctrl+O opened no chooser"
  click_at "${name_field[@]}"
  xdotool type --delay 30 "$path"
  xdotool key Return
  errors=$((errors + 1))
  expect_refusal "$errors" "$path through File > Open" "open_$(basename "$path" .json)"
done

# Save As: the offered name replaced by the pipe's path; the chooser then asks whether to
# replace the file, and a second Return in the name field confirms.
after_input xdotool key --window "$window" ctrl+shift+s || fail "Ctrl+Shift+S opened no chooser"
click_at "${name_field[@]}"
xdotool key ctrl+a
xdotool type --delay 30 "$work/pipe.json"
after_input xdotool key Return || fail "the chooser did not ask before replacing the pipe"
click_at "${name_field[@]}"
xdotool key Return
errors=$((errors + 1))
expect_refusal "$errors" "Save As onto the named pipe" save_as_pipe
[[ -p "$work/pipe.json" ]] || fail "Save As replaced the named pipe"
closes
INNER
run_session 1400x900 "$program" "$work" "$out"

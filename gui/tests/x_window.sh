# Shell functions of the virtual-X tests; source this file.

# running PID: whether process PID still runs as a child of this shell. A child that has
# ended is reaped at once, and on a busy machine (many short screenshot and convert processes
# side by side) its number soon belongs to another process: `kill -0` alone would take that one
# for it, and a kill would end it, such as the shell of another window test.
running() {
  local stat state ppid
  { read -r stat < "/proc/$1/stat"; } 2>/dev/null || return 1
  read -r state ppid _ <<<"${stat##*) }"
  [[ "$state" != Z && "$ppid" == "$$" ]]
}

# end_process PID: ends process PID when it still runs as a child of this shell (see running).
end_process() {
  if [[ -n "${1:-}" ]] && running "$1"; then kill "$1" 2>/dev/null; fi
  return 0
}

# wait_for_window PATTERN PID: prints the id of the first window whose name matches the
# regular expression PATTERN, waiting up to 60 s (software OpenGL on a loaded machine can take
# a while to show the first frame) and giving up early when process PID has ended. Prints
# nothing when no window appeared.
wait_for_window() {
  local pattern=$1 pid=$2 window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --name "$pattern" 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && break
    running "$pid" || break
    sleep 0.2
  done
  printf '%s' "$window"
}

# require_window PATTERN PID LOG...: as wait_for_window, but when no window appeared it says
# so, prints the LOG files, ends process PID and fails.
require_window() {
  local pattern=$1 pid=$2 window
  shift 2
  window=$(wait_for_window "$pattern" "$pid")
  if [[ -z "$window" ]]; then
    echo "no window titled '$pattern' appeared" >&2
    cat "$@" >&2
    end_process "$pid"
    return 1
  fi
  printf '%s' "$window"
}

# close_and_wait WINDOW PID: asks the window to close as a window manager would and waits up
# to 10 s for the process to end; fails when it is still running (it is then killed).
close_and_wait() {
  local window=$1 pid=$2 here
  here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
  python3 "$here/wm_close.py" "$window"
  for _ in $(seq 1 100); do
    running "$pid" || return 0
    sleep 0.1
  done
  end_process "$pid"
  return 1
}

# answers_ping WINDOW [SECONDS]: whether the program of WINDOW answers a window manager's ping
# within SECONDS (default 30): its event loop runs, so its frames go on.
answers_ping() {
  python3 "$(dirname "${BASH_SOURCE[0]}")/wm_ping.py" "$1" "${2:-30}"
}

# colour_count IMAGE GEOMETRY RGB: how many pixels of the IMAGE's region GEOMETRY (an
# ImageMagick crop such as 1280x200+0+560) have exactly the colour "r,g,b".
colour_count() {
  convert "$1" -crop "$2" -depth 8 -format %c histogram:info:- |
    awk -v want="($3)" '{ gsub(/ /, "", $2); if ($2 == want) { sub(/:/, "", $1); n += $1 } } END { print n + 0 }'
}

# check DESCRIPTION TEST: evaluates TEST, prints "ok: …" or "FAILED: …" and on a failure sets
# the caller's `failed` to 1.
check() {
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1" >&2; failed=1; fi
}

# wait_for_colour IMAGE GEOMETRY RGB MIN [SECONDS]: takes screenshots of the whole screen into
# IMAGE until its region GEOMETRY holds at least MIN pixels of the colour "r,g,b", for up to
# SECONDS (default 30). Fails when the colour never came; IMAGE then holds the last screenshot.
wait_for_colour() {
  local image=$1 geometry=$2 rgb=$3 min=$4 seconds=${5:-30} n deadline dump="$1.xwd"
  deadline=$((SECONDS + seconds))
  while :; do
    xwd -root -silent > "$dump"
    n=$(colour_count "xwd:$dump" "$geometry" "$rgb")
    if (( n >= min || SECONDS >= deadline )); then
      convert "xwd:$dump" "$image"
      rm -f "$dump"
      (( n >= min ))
      return
    fi
    sleep 0.3
  done
}

# click_at X Y: moves the pointer to the screen point (X, Y) as move_pointer does, clicks the
# left button and waits for the frame that shows the click (see after_input).
click_at() {
  move_pointer "$1" "$2"
  after_input xdotool click 1 || echo "the click at ($1, $2) changed nothing" >&2
}

# region_digest GEOMETRY: a checksum of the screen's region GEOMETRY (such as 120x20+650+354),
# to tell later whether the region has changed.
region_digest() {
  xwd -root -silent | convert xwd:- -crop "$1" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# wait_for_region_change GEOMETRY DIGEST [SECONDS]: waits until the screen's region GEOMETRY no
# longer has the region_digest DIGEST, for up to SECONDS (default 20); fails when it never
# changed. A frame drawn after an input shows that the program has taken the input in.
wait_for_region_change() {
  local deadline=$((SECONDS + ${3:-20}))
  while [[ "$(region_digest "$1")" == "$2" ]]; do
    (( SECONDS < deadline )) || return 1
    sleep 0.2
  done
}

# type_into X Y TEXT: a Ctrl+click on the number field at (X, Y) turns it into a text entry with
# its text selected; once the entry shows, TEXT replaces it and Return ends the entry. Ctrl is
# held from before the click until after it, as a hand holds it: the program takes one change
# of a key per frame but a click at once, so a click between a quick press and release of Ctrl
# could land in the frame that already has Ctrl up. Typing before the entry is drawn would lose
# the first characters on a slow frame.
type_into() {
  local field="60x14+$(($1 - 30))+$(($2 - 7))" before
  xdotool mousemove "$1" "$2"; sleep 0.3
  before=$(region_digest "$field")
  xdotool keydown ctrl; sleep 0.3
  xdotool click 1; sleep 0.3
  xdotool keyup ctrl
  wait_for_region_change "$field" "$before" || echo "the field at ($1, $2) did not change on Ctrl+click" >&2
  xdotool key ctrl+a; sleep 0.2
  xdotool type --delay 60 -- "$3"; sleep 0.3
  xdotool key Return; sleep 0.3
}

# saved_title WINDOW: sends Ctrl+S to WINDOW and prints its title once it no longer begins with
# "*" (the project saved), waiting up to 10 s; prints the last title otherwise.
saved_title() {
  local window=$1 title=""
  xdotool key --window "$window" ctrl+s
  for _ in $(seq 1 50); do
    title=$(xdotool getwindowname "$window")
    [[ "$title" != \** ]] && break
    sleep 0.2
  done
  printf '%s' "$title"
}

# screen_digest: a checksum of the whole screen, to tell later whether anything on it changed.
screen_digest() {
  xwd -root -silent | md5sum | cut -d' ' -f1
}

# wait_for_screen_change DIGEST [SECONDS]: waits until the screen no longer has the
# screen_digest DIGEST, for up to SECONDS (default 30); fails when it never changed. The
# program draws a frame only for an input it has taken in (a hover, the pointer's position in
# the status bar, a menu), so a changed screen shows that it saw the input.
wait_for_screen_change() {
  local deadline=$((SECONDS + ${2:-30}))
  while [[ "$(screen_digest)" == "$1" ]]; do
    (( SECONDS < deadline )) || return 1
    sleep 0.2
  done
}

# after_input COMMAND...: runs COMMAND (an xdotool call giving the program an input) and
# waits up to 30 s for the screen to change, then for it to settle (two screenshots in a row,
# 0.3 s apart, agree). Fails when the screen never changed.
after_input() {
  local before
  before=$(screen_digest)
  "$@"
  wait_for_screen_change "$before" || return 1
  screen_still
}

# screen_still [SECONDS]: waits until two screenshots of the whole screen in a row, 0.3 s
# apart, agree, for up to SECONDS (default 30); fails when the screen kept changing.
screen_still() {
  local deadline=$((SECONDS + ${1:-30})) last now
  last=$(screen_digest)
  while :; do
    sleep 0.3
    now=$(screen_digest)
    [[ "$now" == "$last" ]] && return 0
    (( SECONDS < deadline )) || return 1
    last=$now
  done
}

# move_pointer X Y [WINDOW]: moves the pointer to (X, Y) on the screen (or in WINDOW) and lets
# the program see it there: the frame that shows it (a hover, the pointer's position in the
# status bar) is waited for a short while only, since over an empty stretch the pointer may
# change nothing. The program takes its inputs in order, one change per frame, so a click
# after it still lands at (X, Y).
move_pointer() {
  local before
  before=$(screen_digest)
  if [[ -n "${3:-}" ]]; then xdotool mousemove --window "$3" "$1" "$2"; else xdotool mousemove "$1" "$2"; fi
  wait_for_screen_change "$before" 5 || true
}

# run_analysis: Run analysis (F5) from the Results tab of the window's 1280 × 800 px at the
# screen's corner (the tab at y 576, its button after the not-run text), then the pointer over
# the canvas. Each click waits for the frame that shows it: the tab opened, the run started.
run_analysis() {
  click_at 144 576
  click_at 729 606
  xdotool mousemove 640 300
}

# settle_screen IMAGE [SECONDS]: screenshots of the whole screen into IMAGE until two in a row,
# 0.3 s apart, agree and show more than one colour (a window has drawn its first frame), for up
# to SECONDS (default 30). Fails when the screen never settled; IMAGE then holds the last one.
settle_screen() {
  local image=$1 seconds=${2:-30} last now deadline
  # Raw window dumps are compared byte for byte; only the settled screen is converted.
  last="$image.last.xwd"
  now="$image.now.xwd"
  deadline=$((SECONDS + seconds))
  xwd -root -silent > "$last"
  while :; do
    sleep 0.3
    xwd -root -silent > "$now"
    if cmp -s "$last" "$now"; then
      convert "xwd:$now" "$image"
      if (( $(convert "$image" -format %k info:) > 1 )); then
        rm -f "$last" "$now"
        return 0
      fi
    fi
    if (( SECONDS >= deadline )); then
      convert "xwd:$now" "$image"
      rm -f "$last" "$now"
      return 1
    fi
    mv "$now" "$last"
  done
}

# settle_window WINDOW IMAGE [BEFORE]: screenshots of WINDOW until two in a row, 0.3 s apart,
# agree and, when BEFORE is given (an IMAGE this function wrote earlier), differ from it; gives
# up after about 15 s and keeps the last one. IMAGE is written once, at the end; its raw dump
# stays beside it (IMAGE.xwd) for a later BEFORE.
settle_window() {
  local window=$1 image=$2 before=${3:-} now="$2.xwd" last="$2.last.xwd"
  xwd -id "$window" -silent > "$last"
  for _ in $(seq 1 50); do
    sleep 0.3
    xwd -id "$window" -silent > "$now"
    if cmp -s "$last" "$now" && { [[ -z "$before" ]] || ! cmp -s "$before.xwd" "$now"; }; then
      break
    fi
    cp "$now" "$last"
  done
  rm -f "$last"
  convert "xwd:$now" "$image"
}

# start_quillbeam PROGRAM PROJECT TITLE WORK: starts PROGRAM on the project file PROJECT with
# software OpenGL and the settings folder WORK/config, its output in WORK/out.log, and waits for
# its window whose name matches TITLE. Sets `pid` and `window`; fails when no window appeared.
start_quillbeam() {
  QUILLBEAM_CONFIG_DIR="$4/config" LIBGL_ALWAYS_SOFTWARE=1 "$1" "$2" >"$4/out.log" 2>&1 &
  pid=$!
  window=$(require_window "$3" "$pid" "$4/out.log")
}

# expect_colour STEP IMAGE GEOMETRY RGB MIN COPY: as wait_for_colour; when the colour never came
# it says which STEP it was, keeps the last screenshot as COPY, ends process `pid` and exits.
expect_colour() {
  wait_for_colour "$2" "$3" "$4" "$5" && return 0
  echo "no $1" >&2
  cp "$2" "$6"
  end_process "$pid"
  exit 1
}

# make_work_folder: sets `work` to a new temporary folder; when the script ends, it is removed
# and a virtual X server of with_x_server still running is ended. Every program the script
# starts has its temporary folder (TMPDIR, where the recovery copy of an untitled project goes)
# and its home folder (the file dialog's recent files, the OpenGL shader cache) in it too, so
# nothing is left in the system's temporary folder or the user's home.
make_work_folder() {
  work=$(mktemp -d)
  trap 'end_x_server; rm -rf "$work"' EXIT
  mkdir "$work/tmp" "$work/home"
  export TMPDIR="$work/tmp" HOME="$work/home"
}

# begin_x_test PROGRAM OUT: the common start of a test script that runs the program in a
# session: sets `program` and `out`, makes the output folder and a temporary `work` folder (as
# make_work_folder) holding config/settings.json with the light theme and auto-solve off, for
# QUILLBEAM_CONFIG_DIR.
begin_x_test() {
  program=$1
  out=$2
  make_work_folder
  mkdir -p "$out" "$work/config"
  printf '{"auto_solve": false, "theme": "light"}' > "$work/config/settings.json"
}

# with_x_server SCREEN COMMAND...: runs COMMAND with DISPLAY on a virtual X server of its own,
# with a screen of SCREEN (such as 1400x900) pixels, and returns COMMAND's status. The server
# takes the first display number on which it can listen on every socket and writes it down
# once it accepts connections (-displayfd), so tests side by side never race for a number.
# A client must then connect to it: with many servers starting and ending side by side (other
# tests, other checkouts) a display's socket can be lost to another server's start or end, and
# a server that no client reaches is ended and another one started, up to three times.
# The display can still be lost later, while COMMAND runs: a COMMAND that failed while its
# server had ended, no longer answered, or had a client that could not open the display (in
# its standard error or in a log it wrote under `work`) runs once more, on a new server.
# It is ended and waited for before this returns: a server still shutting down would remove
# the socket of the next one that took its number.
with_x_server() {
  local screen=$1 status run stamp errors tee_pid lost
  shift
  for run in 1 2; do
    start_x_server "$screen" || return 1
    stamp=$(mktemp)
    errors=$(mktemp)
    # Standard error goes to the terminal as it comes and, for the check below, to a file.
    mkfifo "$errors.pipe"
    tee "$errors" < "$errors.pipe" >&2 &
    tee_pid=$!
    status=0
    DISPLAY=":$x_display" "$@" 2>"$errors.pipe" || status=$?
    # tee ends once every writer has gone and what they wrote is in the file; a child that
    # COMMAND left behind (a clipboard owner) may hold the pipe while its server runs, so
    # that is not waited for long.
    for _ in $(seq 1 20); do running "$tee_pid" || break; sleep 0.1; done
    lost=0
    if (( status != 0 && run == 1 )) && display_lost "$stamp" "$errors"; then lost=1; fi
    end_x_server
    for _ in $(seq 1 20); do running "$tee_pid" || break; sleep 0.1; done
    end_process "$tee_pid"
    wait "$tee_pid" 2>/dev/null || true
    rm -f "$stamp" "$errors" "$errors.pipe"
    (( lost )) || break
    echo "the session lost its virtual X server on :$x_display; it runs again on a new one" >&2
  done
  # A session ended by a signal would otherwise fail without a word.
  if (( status > 128 )); then echo "the session ended on signal $(kill -l "$status")" >&2; fi
  return "$status"
}

# start_x_server SCREEN: starts the virtual X server of with_x_server (`x_server`, its number in
# `x_display`) and waits until a client reaches it, starting another one when none does, up to
# three times. Fails, saying why, when no server could be reached.
start_x_server() {
  local screen=$1 ready attempt
  for attempt in 1 2 3; do
    ready=$(mktemp -u)
    mkfifo "$ready"
    Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp 3>"$ready" 2>"$ready.log" &
    x_server=$!
    # The write end closes when the server dies, which ends the read early.
    x_display=""
    read -r -t 60 x_display < "$ready" || true
    rm -f "$ready"
    if [[ ! "$x_display" =~ ^[0-9]+$ ]]; then
      echo "the virtual X server did not start" >&2
      cat "$ready.log" >&2
      rm -f "$ready.log"
      end_x_server
      return 1
    fi
    rm -f "$ready.log"
    reachable ":$x_display" && return 0
    echo "no client reached the virtual X server on :$x_display (attempt $attempt)" >&2
    end_x_server
  done
  return 1
}

# display_lost STAMP ERRORS: whether the session that has just failed lost its X server: the
# server has ended or no client reaches it now, or the session's standard error (the file
# ERRORS) or a log written under `work` since the file STAMP was made says that a client could
# not open the display.
display_lost() {
  local pattern="Failed to open display|[Cc]an('t|not) open display|[Uu]nable to open display|Can't connect to display"
  running "$x_server" || return 0
  xdpyinfo -display ":$x_display" >/dev/null 2>&1 || return 0
  grep -Eqs "$pattern" "$2" && return 0
  [[ -n "${work:-}" ]] || return 1
  find "$work" -type f -newer "$1" -size -16M -exec grep -lEsI "$pattern" {} + 2>/dev/null | grep -q .
}

# reachable DISPLAY: whether a client connects to the X server of DISPLAY (such as :3) within
# about 10 s.
reachable() {
  local _
  for _ in $(seq 1 50); do
    xdpyinfo -display "$1" >/dev/null 2>&1 && return 0
    running "$x_server" || return 1
    sleep 0.2
  done
  return 1
}

# end_x_server: ends the virtual X server of with_x_server, if one runs, and waits for it.
end_x_server() {
  if [[ -n "${x_server:-}" ]]; then
    end_process "$x_server"
    wait "$x_server" 2>/dev/null || true
    x_server=""
  fi
}

# run_session SCREEN ARGS...: runs "$work/session.sh" with ARGS on a virtual X server of its own
# with a screen of SCREEN (such as 1400x900) pixels, through x_session.sh (which gives it the
# functions of this file).
run_session() {
  local screen=$1
  shift
  with_x_server "$screen" bash "$(dirname "${BASH_SOURCE[0]}")/x_session.sh" "$work/session.sh" "$@"
}

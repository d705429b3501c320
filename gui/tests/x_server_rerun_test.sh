#!/usr/bin/env bash
# The harness's own check of with_x_server: a session that failed after losing its virtual X
# server runs once more on a new one, and any other failure is returned as it is, run once.
# Each case is a session that records its runs in $work/runs and acts by its run number.
# Usage: x_server_rerun_test.sh
set -uo pipefail
source "$(dirname "$0")/x_window.sh"
make_work_folder

# session CASE: the session of each case; run 1 and run 2 may act differently.
session() {
  local run
  echo x >> "$work/runs"
  run=$(wc -l < "$work/runs")
  case "$1:$run" in
    log:1)       echo "X11: Failed to open display $DISPLAY" > "$work/out.log"; return 1 ;;
    stderr:1)    echo "xdotool: Can't open display: $DISPLAY" >&2; return 1 ;;
    killed:1)    kill "$x_server"; wait "$x_server" 2>/dev/null; return 1 ;;
    twice:*)     kill "$x_server"; wait "$x_server" 2>/dev/null; return 1 ;;
    plain:*)     echo "a check failed" >&2; return 3 ;;
    *)           xdpyinfo >/dev/null 2>&1 ;;
  esac
}

failed=0
# case, expected status, expected runs
while read -r name want_status want_runs; do
  rm -f "$work/runs" "$work/out.log"
  status=0
  with_x_server 320x240 session "$name" 2>/dev/null || status=$?
  runs=$(wc -l < "$work/runs")
  check "$name: status $want_status after $want_runs run(s), got $status after $runs" \
    '(( status == want_status && runs == want_runs ))'
done <<'CASES'
pass 0 1
log 0 2
stderr 0 2
killed 0 2
twice 1 2
plain 3 1
CASES
exit $failed

#!/usr/bin/env bash
# Starts the built program under a virtual X server, waits for its window titled
# "Untitled — Quillbeam", asks it to close as the window manager would, and expects exit status 0.
# With --project it is started with a project file on its command line and the window must be
# titled "Hall (hall.json) — Quillbeam".
# Usage: window_smoke.sh path/to/quillbeam [--project]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
make_work_folder
title='Untitled — Quillbeam'
args=()
if [[ "${2:-}" == --project ]]; then
  cat > "$work/hall.json" <<'PROJECT'
{
  "format_version": 1,
  "project": {
    "name": "Hall"
  },
  "units": {
    "length": "m",
    "section_dimension": "mm",
    "force": "kN",
    "moment": "kN·m",
    "distributed_load": "kN/m",
    "stress": "MPa",
    "displacement": "mm",
    "rotation": "mrad"
  },
  "materials": [],
  "sections": [],
  "nodes": [],
  "members": [],
  "supports": [],
  "load_cases": [],
  "nodal_loads": []
}
PROJECT
  title='Hall (hall.json) — Quillbeam'
  args=("$work/hall.json")
fi

cat > "$work/session.sh" <<'INNER'
program=$1
work=$2
here=$3
title=$4
shift 4
pattern=$(printf '%s' "$title" | sed 's/[][().*^$+?{}|\\]/\\&/g')
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 "$program" "$@" >"$work/out.log" 2>"$work/err.log" &
pid=$!
window=$(require_window "^${pattern}\$" "$pid" "$work/out.log" "$work/err.log") || exit 1
xprop -id "$window" WM_CLASS WM_NAME _NET_WM_NAME >&2 || true
if [[ -n "${QUILLBEAM_SCREENSHOT:-}" ]]; then
  settle_screen "$QUILLBEAM_SCREENSHOT" 60 || true
fi
# WM_DELETE_WINDOW, as a window manager sends it for the close button.
if ! close_and_wait "$window" "$pid"; then
  echo "the program did not exit after the close request" >&2
  exit 1
fi
wait "$pid"
status=$?
cat "$work/out.log"
[[ $status -eq 0 ]] || { echo "exit status $status" >&2; cat "$work/err.log" >&2; exit 1; }
grep -q "starting Quillbeam 0.1.0" "$work/out.log" || { echo "no start line in the log" >&2; exit 1; }
INNER
run_session 1400x900 "$program" "$work" "$here" "$title" "${args[@]}"

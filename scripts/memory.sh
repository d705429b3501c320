#!/usr/bin/env bash
# The resident memory of the real program in a virtual X server with Mesa's software renderer:
# after an empty launch, after opening a project (which solves on open) and after one 3D view
# of it (the v key). Each figure is VmRSS and VmHWM from /proc once the process has settled:
# its CPU time and RSS unchanged for 3 s.
# Usage: scripts/memory.sh APP PROJECT.json   (for example a grid of grid.py in the frame bench)
set -euo pipefail
app=$(realpath "$1"); project=$(realpath "$2")
work=$(mktemp -d)
cleanup() { kill "${apid:-}" "${xpid:-}" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
exec 3<> "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1400x900x24 >/dev/null 2>&1 & xpid=$!
for _ in $(seq 50); do [[ -s $work/displayfd ]] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/displayfd") LIBGL_ALWAYS_SOFTWARE=1
field() { awk -v k="$2:" '$1 == k { print int($2 / 1024) }' "/proc/$1/status"; }
cpu() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
settle() {
  local last="" still=0 now
  for _ in $(seq 600); do
    now="$(cpu "$apid") $(field "$apid" VmRSS)"
    if [[ $now == "$last" ]]; then still=$((still + 1)); else still=0; last=$now; fi
    ((still >= 6)) && return 0
    sleep 0.5
  done
  echo "(not settled after 5 minutes)" >&2
}
launch() {
  HOME=$work QUILLBEAM_CONFIG_DIR=$work/config "$app" "$@" >"$work/app.log" 2>&1 & apid=$!
  sleep 1
  settle
}
report() { printf '%-16s VmRSS %5d MB   VmHWM %5d MB\n' "$1" "$(field "$apid" VmRSS)" "$(field "$apid" VmHWM)"; }
launch; report "empty launch"
kill "$apid"; wait "$apid" 2>/dev/null || true
launch "$project"; report "open and solve"
xdotool mousemove 560 330; sleep 0.3; xdotool key v; sleep 1; settle; report "3D view"

# Sourced by the window tests: waits up to 60 s for the window of process `pid` titled by the
# regular expression `pattern` (software OpenGL on a loaded machine can take a while to show
# the first frame) and prints its id; prints the program's output and returns 1 when none
# appears. Usage: window=$(wait_for_window "$pid" "$pattern" "$work") || exit 1
wait_for_window() {
  local pid=$1 pattern=$2 work=$3 window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --name "$pattern" 2>/dev/null | head -n 1 || true)
    [[ -n "$window" ]] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.2
  done
  if [[ -z "$window" ]]; then
    echo "no window titled '$pattern' appeared" >&2
    cat "$work/out.log" "$work/err.log" >&2
    kill "$pid" 2>/dev/null
    return 1
  fi
  echo "$window"
}

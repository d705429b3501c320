#!/usr/bin/env bash
# An idle window uses almost no processor time: the example project opened from the command
# line with a stale joint-through entry (dropped on the first frame, so the project counts as
# changed and a recovery copy is pending) and auto-solve on (its first solve runs in the
# background). After the window has settled, the process may use at most 0.25 s of processor
# time in 5 s.
# Usage: idle_cpu_smoke.sh path/to/quillbeam path/to/example_project.json
set -euo pipefail
source "$(dirname "$0")/x_window.sh"
program=$(realpath "$1")
example=$(realpath "$2")
make_work_folder
# Node 2 claims member 6, which does not end there.
sed '0,/"joint_through": 1/s//"joint_through": 6/' "$example" > "$work/hall.json"

cat > "$work/session.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
program=$1
work=$2
fail() { echo "$*" >&2; cat "$work/out.log" >&2; end_process "$pid"; exit 1; }
# Processor time of the process so far, in clock ticks (user and system).
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }

cd "$work"
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 "$program" "$work/hall.json" >"$work/out.log" 2>&1 &
pid=$!
title='*Industrial hall with annex (hall.json) — Quillbeam'
pattern=$(printf '%s' "$title" | sed 's/[][().*^$+?{}|\\]/\\&/g')
window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --name "^${pattern}\$" 2>/dev/null | head -n 1 || true)
  [[ -n "$window" ]] && break
  running "$pid" || break
  sleep 0.2
done
[[ -n "$window" ]] || fail "no window titled '$title'"
# The first frames, the background solve (the status bar's green mark of a current analysis)
# and the settling frames: the screen then stays unchanged over a few screenshots.
wait_for_colour "$work/solved.png" 150x20+1130+770 110,175,135 100 60 ||
  echo "the status bar never showed a current analysis" >&2
settle_screen "$work/settled.png" 60 || fail "the window never settled"
screen_still 30 || fail "the window kept changing"
if [[ -n "${QUILLBEAM_SCREENSHOT:-}" ]]; then xwd -root -silent | convert xwd:- "$QUILLBEAM_SCREENSHOT" || true; fi
before=$(cpu_ticks)
sleep 5
after=$(cpu_ticks)
ticks_per_second=$(getconf CLK_TCK)
used=$(( after - before ))
echo "processor time over 5 s idle: $used ticks of 1/$ticks_per_second s"
end_process "$pid"
wait "$pid" 2>/dev/null
(( used * 4 <= ticks_per_second )) || fail "an idle window used $used ticks in 5 s"
[[ ! -e "$work/hall.autosave.json" ]] || fail "a recovery copy was written before its interval"
INNER
run_session 1400x900 "$program" "$work"

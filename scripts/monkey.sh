#!/usr/bin/env bash
# Runs the seeded monkey test of the real window for longer than CI does, with any seed: half
# the time on the example project, half on an empty one, under a virtual X server. A failure
# prints the seed and the events since the program started, which `--replay FILE` of
# gui/tests/monkey.py plays again.
# Usage: scripts/monkey.sh [PROGRAM] [MINUTES] [SEED]
#   PROGRAM  default build/gui/quillbeam; build-sanitize/gui/quillbeam runs it under the
#            address and undefined-behaviour sanitizers (their reports fail the run)
#   MINUTES  default 10
#   SEED     default a random one, printed
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-$root/build/gui/quillbeam}
minutes=${2:-10}
seed=${3:-$RANDOM$RANDOM}
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# A frame of the sanitizer build takes several times as long: it is given longer to answer.
timeout=30
[[ "$program" == *sanitize* ]] && timeout=120
echo "monkey: seed $seed for $minutes min"
bash "$root/gui/tests/monkey_smoke.sh" "$program" "$root/gui/assets/example_project.json" \
  "$((minutes * 60))" "$seed" "$timeout"

#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
# Usage: scripts/test.sh [release|sanitize]   (default: release)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-release}
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" "$mode"
dir="$root/build"; [[ "$mode" == sanitize ]] && dir="$root/build-sanitize"
export OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
if [[ "$mode" == sanitize ]]; then
  export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
fi
# nproc counts OMP_NUM_THREADS as a limit on processors: ask it without the limits set above.
ctest --test-dir "$dir" --output-on-failure --parallel "$(env -u OMP_NUM_THREADS -u OMP_THREAD_LIMIT nproc)" --timeout 600

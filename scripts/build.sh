#!/usr/bin/env bash
# Configures and builds Quillbeam. Usage: scripts/build.sh [release|sanitize]
# release  (default) optimised build in build/
# sanitize Debug build with the address and undefined-behaviour sanitizers in build-sanitize/
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mode=${1:-release}
case "$mode" in
  release)  dir="$root/build";          args=(-DCMAKE_BUILD_TYPE=Release) ;;
  sanitize) dir="$root/build-sanitize"; args=(-DCMAKE_BUILD_TYPE=Debug -DQUILLBEAM_SANITIZE=ON -DQUILLBEAM_BENCHMARKS=OFF) ;;
  *) echo "usage: $0 [release|sanitize]" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$dir" -G Ninja "${args[@]}" >/dev/null
# nproc counts OMP_NUM_THREADS as a limit on processors, which a caller may have set for the
# engine: the build asks without it.
cmake --build "$dir" --parallel "$(env -u OMP_NUM_THREADS -u OMP_THREAD_LIMIT nproc)"

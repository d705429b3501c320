#!/usr/bin/env bash
# Installs what is missing, builds and starts Quillbeam. Usage: scripts/run.sh [project.json]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
bash "$root/scripts/build.sh" release
export OPENBLAS_NUM_THREADS=1 OMP_NUM_THREADS=1
exec "$root/build/gui/quillbeam" "$@"

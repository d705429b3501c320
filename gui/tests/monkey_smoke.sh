#!/usr/bin/env bash
# The seeded monkey test of the real window under a virtual X server of its own (see
# monkey.py): random input on the example project opened from the command line, then on an
# empty project, for SECONDS in all (default 50) from SEED (default 50). It fails on any exit
# that no Quit explains, any sanitizer report, any window that stops answering and a menu that
# Escape or a click on its title does not close in a small window, and then prints the seed
# and the events to replay.
# Usage: monkey_smoke.sh path/to/quillbeam path/to/project.json [SECONDS] [SEED] [PING_TIMEOUT]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
program=$(realpath "$1")
project=$(realpath "$2")
make_work_folder
# The program may run as another user (see monkey.py), who must reach its folder.
chmod 755 "$work"
with_x_server 1400x900 python3 "$here/monkey.py" "$program" --work "$work/monkey" --project "$project" \
  --seconds "${3:-50}" --seed "${4:-50}" --ping-timeout "${5:-30}" --events-out "$work/events.txt"

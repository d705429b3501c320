# Runs the session script of a window test inside the virtual X server, with the functions of
# x_window.sh at hand and unset variables and failed pipes as errors.
# Usage (through run_session): x_session.sh SESSION ARGS...; SESSION sees ARGS as $1, $2, ...
set -uo pipefail
session=$1
shift
source "$(dirname "${BASH_SOURCE[0]}")/x_window.sh"
source "$session"

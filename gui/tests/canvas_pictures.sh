#!/usr/bin/env bash
# The canvas and the 3D view drawn as the user sees them, against reference pictures taken
# before the drawing was made cheaper: the example project and a 100 × 100 bay grid frame in
# the Geometry and Results stages, fitted and zoomed in, and in the 3D view (see
# preview_window/canvas_pictures.cpp). Each picture may differ from its reference only by a
# small root-mean-square error over its channels, as pictures that differ below a pixel do.
# With QUILLBEAM_UPDATE_PICTURES=1 the references are written instead.
# Usage: canvas_pictures.sh path/to/quillbeam_canvas_pictures example_project.json references-folder output-folder
set -euo pipefail
program=$(realpath "$1")
example=$(realpath "$2")
refs=$3
out=$4
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
make_work_folder
mkdir -p "$out"
# RMSE as a share of full scale, over all channels of the picture.
limit=0.02

LIBGL_ALWAYS_SOFTWARE=1 with_x_server 1400x900 "$program" "$example" "$out" >"$work/pictures.log" 2>&1 ||
  { cat "$work/pictures.log" >&2; exit 1; }
failed=0
for picture in "$out"/*.ppm; do
  name=$(basename "$picture" .ppm)
  if [[ "${QUILLBEAM_UPDATE_PICTURES:-}" == 1 ]]; then
    mkdir -p "$refs"
    convert "$picture" -strip "$refs/$name.png"
    echo "written: $name"
    continue
  fi
  convert "$picture" "$out/$name.png"
  if [[ ! -f "$refs/$name.png" ]]; then
    echo "FAILED: $name has no reference picture" >&2
    failed=1
    continue
  fi
  # compare prints "absolute (share)" on standard error and exits 1 when the pictures differ.
  rmse=$(compare -metric RMSE "$refs/$name.png" "$picture" "$out/$name-difference.png" 2>&1 >/dev/null |
    sed -n 's/.*(\([0-9.e+-]*\)).*/\1/p' || true)
  if [[ -z "$rmse" ]]; then
    echo "FAILED: $name could not be compared" >&2
    failed=1
  elif awk -v e="$rmse" -v l="$limit" 'BEGIN { exit !(e <= l) }'; then
    echo "ok: $name RMSE $rmse"
  else
    echo "FAILED: $name RMSE $rmse above $limit (difference in $out/$name-difference.png)" >&2
    failed=1
  fi
done
exit "$failed"

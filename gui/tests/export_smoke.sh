#!/usr/bin/env bash
# File > Export SVG… and File > Export report (DOCX)… as a user runs them, under a virtual X
# server with the example project and auto-solve off. No file-dialog program is on the path,
# so the in-app chooser opens with the proposed name in the working folder and its OK takes
# it. The drawing must pass xmllint and rsvg-convert, the report must hold its main part and
# name the results the analysis (run first, as there were none) gave. Screenshots of both
# windows (export-svg.png, export-report.png in the output folder) are checked loosely for the
# Export… button's accent fill.
# Usage: export_smoke.sh path/to/quillbeam output-folder
set -euo pipefail
program=$(realpath "$1")
mkdir -p "$2"
out=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_window.sh"
project="$here/../assets/example_project.json"
make_work_folder
mkdir -p "$work/config" "$work/bin"
printf '{"auto_solve": false, "theme": "light"}' > "$work/config/settings.json"

cat > "$work/session.sh" <<'INNER'
program=$1 work=$2 here=$3 out=$4 project=$5
fail() { echo "$*" >&2; cat "$work/out.log" >&2; end_process "$pid"; exit 1; }
# Points of the window's 1280 × 800 px at the screen's corner, at the default font: the File
# menu and its export entries, the export windows' Export… buttons and the chooser's OK.
file_menu=(14 10) export_svg=(60 152) export_report=(60 173)
svg_confirm=(752 531) report_confirm=(795 473) chooser_ok=(397 582)
wait_for_file() {
  for _ in $(seq 1 300); do
    [[ -s "$1" ]] && return 0
    running "$pid" || return 1
    sleep 0.2
  done
  return 1
}
cd "$work"
PATH="$work/bin" QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 "$program" "$project" \
  >"$work/out.log" 2>&1 &
pid=$!
window=$(require_window 'Quillbeam$' "$pid" "$work/out.log") || exit 1
# Software OpenGL on a loaded machine can take long over the first frame: no click before it.
settle_screen "$work/first.png" 60 || fail "the window never drew its first frame"
click_at "${file_menu[@]}"
xwd -root -silent | convert xwd:- "$out/export-menu.png"
click_at "${export_svg[@]}"
xwd -root -silent | convert xwd:- "$out/export-svg.png"
click_at "${svg_confirm[@]}"
xwd -root -silent | convert xwd:- "$out/export-chooser.png"
click_at "${chooser_ok[@]}"
wait_for_file "$work/Industrial hall with annex.svg" || fail "no drawing was written"

click_at "${file_menu[@]}"
click_at "${export_report[@]}"
xwd -root -silent | convert xwd:- "$out/export-report.png"
click_at "${report_confirm[@]}"
click_at "${chooser_ok[@]}"
wait_for_file "$work/Industrial hall with annex.docx" || fail "no report was written"
# The files are written whole (renamed into place); the window shows its notice before it closes.
screen_still || echo "the window kept changing after the export" >&2
status=0
close_and_wait "$window" "$pid" || status=1
wait "$pid" || status=1
cp "$work/Industrial hall with annex.svg" "$work/Industrial hall with annex.docx" "$out/" 2>/dev/null
exit $status
INNER
run_session 1400x900 "$program" "$work" "$here" "$out" "$project"

failed=0
check() {  # description, test
  if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1" >&2; failed=1; fi
}
svg="$out/Industrial hall with annex.svg"
docx="$out/Industrial hall with annex.docx"
check "the drawing is well-formed XML" 'xmllint --noout "$svg"'
check "the drawing renders" 'rsvg-convert -o "$work/drawing.png" "$svg" && [[ -s "$work/drawing.png" ]]'
check "the report holds its main part and the results" \
  'unzip -p "$docx" word/document.xml | grep -q "Results: Load combination"'

# How many pixels of the area "WxH+X+Y" of a screenshot have exactly the colour "r,g,b".
count() {
  convert "$1" -crop "$3" -depth 8 -format %c histogram:info:- |
    awk -v want="($2)" '{ gsub(/ /, "", $2); if ($2 == want) { sub(/:/, "", $1); n += $1 } } END { print n + 0 }'
}
# The Export… buttons at the right end of the windows' button rows.
for shot in "export-svg 120x32+700+515" "export-report 120x32+745+458"; do
  read -r name area <<<"$shot"
  accent=$(count "$out/$name.png" 37,99,235 "$area")
  echo "$name: $accent accent pixels at the Export… button"
  check "$name shows its Export… button" '(( accent > 800 ))'
done
exit $failed

#!/usr/bin/env bash
# Starts the built program under a virtual X server with the portal frame of data/, switches to
# the 3D view with the V key, takes a screenshot, orbits with a drag of the primary button and
# takes another: the first must show the 3D view's background and shaded members, the second
# must differ from it.
# Usage: view3d_smoke.sh path/to/quillbeam [folder for the screenshots]
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
shots=${2:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here/data/portal_frame.json" "$work/portal_frame.json"

cat > "$work/session.sh" <<'INNER'
#!/usr/bin/env bash
set -uo pipefail
program=$1 work=$2 here=$3
mkdir -p "$work/config"
printf '{ "theme": "light" }\n' > "$work/config/settings.json"
QUILLBEAM_CONFIG_DIR="$work/config" LIBGL_ALWAYS_SOFTWARE=1 \
  "$program" "$work/portal_frame.json" >"$work/out.log" 2>"$work/err.log" &
pid=$!
source "$here/x_window.sh"
window=$(require_window '^Portal \(portal_frame\.json\) — Quillbeam$' "$pid" "$work/out.log" "$work/err.log") || exit 1
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool mousemove --window "$window" 640 450
sleep 0.5
xdotool key --window "$window" v
sleep 1.5
xdotool mousemove --window "$window" 5 5
sleep 0.5
xwd -id "$window" -silent | convert xwd:- "$work/shot-3d.png"
xdotool mousemove --window "$window" 600 450 mousedown 1
for step in 1 2 3 4 5 6 7 8; do
  xdotool mousemove --window "$window" $((600 + step * 20)) $((450 + step * 6))
  sleep 0.05
done
xdotool mouseup 1
xdotool mousemove --window "$window" 5 5
sleep 1
xwd -id "$window" -silent | convert xwd:- "$work/shot-orbit.png"
close_and_wait "$window" "$pid" || { echo "the program did not exit after the close request" >&2; exit 1; }
wait "$pid" || { echo "exit status $?" >&2; cat "$work/err.log" >&2; exit 1; }
INNER

# The number of pixels within 6 % of the colour "r,g,b" in the picture.
count() {
  convert "$1" -fuzz 6% -fill black +opaque "rgb($2)" -fill white -opaque "rgb($2)" \
    -format '%[fx:round(mean*w*h)]' info:
}

xvfb-run -a -s "-screen 0 1400x900x24" bash "$work/session.sh" "$program" "$work" "$here"
[[ -n "$shots" ]] && mkdir -p "$shots" && cp "$work/shot-3d.png" "$shots/view3d.png" && cp "$work/shot-orbit.png" "$shots/view3d-orbit.png"
background=$(count "$work/shot-3d.png" "250,250,248")
# Shaded faces of the members: the neutral grey (170, 180, 192) at 42 % to 100 % light.
members=0
for shade in "170,180,192" "150,159,170" "130,138,147" "110,117,125" "90,96,103" "71,76,81"; do
  members=$((members + $(count "$work/shot-3d.png" "$shade")))
done
changed=$(compare -metric AE -fuzz 2% "$work/shot-3d.png" "$work/shot-orbit.png" null: 2>&1 || true)
echo "background $background, member shades $members, pixels changed by the orbit $changed"
(( background > 150000 )) || { echo "the 3D view's background is missing" >&2; exit 1; }
(( members > 300 )) || { echo "no shaded members drawn" >&2; exit 1; }
(( ${changed%%.*} > 1000 )) || { echo "the orbit drag changed nothing" >&2; exit 1; }

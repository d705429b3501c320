#!/usr/bin/env bash
# Opens the sample DOCX files in LibreOffice (headless, a profile and a home of its own),
# converts them to PDF and reads the PDF with poppler: A4 pages, the report's texts, the
# footer's page numbers, the contents and a captioned figure; every page renders to PNG. Of the
# full report: the chapters in their order, every figure caption, and no blank page.
# Usage: docx_libreoffice.sh <sample program> <work folder>
set -euo pipefail
sample=$1 work=$2

fail() { echo "docx in LibreOffice: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
"$sample" "$work"
# Its home folder is the work folder too: the desktop settings cache goes there, not to the user's.
mkdir -p "$work/home"
HOME="$work/home" soffice "-env:UserInstallation=file://$work/profile" --headless --norestore \
  --convert-to pdf --outdir "$work" "$work/report.docx" "$work/blocks.docx" "$work/full.docx" \
  >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log" >&2; fail "conversion failed"; }

for f in report blocks full; do
  [[ -s "$work/$f.pdf" ]] || { cat "$work/soffice.log" >&2; fail "no $f.pdf"; }
  info=$(pdfinfo "$work/$f.pdf")
  # 11906 × 16838 twips: 595.3 × 841.9 pt, which poppler names A4.
  grep -Eq '^Page size: +595\.[23][0-9]* x 841\.89 pts \(A4\)' <<<"$info" ||
    fail "$f: $(grep '^Page size' <<<"$info")"
  pdftotext -layout "$work/$f.pdf" "$work/$f.txt"
  pdftoppm -r 40 -png "$work/$f.pdf" "$work/$f-page"
  pages=$(grep '^Pages:' <<<"$info" | awk '{print $2}')
  [[ $(ls "$work/$f"-page*.png | wc -l) == "$pages" ]] || fail "$f: pages not rendered"
done

pages_of() { pdfinfo "$work/$1.pdf" | awk '/^Pages:/ {print $2}'; }
text=$work/report.txt
pages=$(pages_of report)
for wanted in 'Portal <frame> & "A"' "Structural analysis report" "Contents" "Page 1 of $pages" \
              "Page $pages of $pages" "Quillbeam 0.1.0" "Two columns and a beam." \
              "1 load case and 0 load combinations"; do
  grep -qF -- "$wanted" "$text" || fail "report: no '$wanted'"
done
text=$work/blocks.txt
for wanted in "Contents" "First chapter" "Second chapter" "Figure 1. Bending moment of the portal." \
              "M [kN·m]" "Page 3 of 3" "-85.00"; do
  grep -qF -- "$wanted" "$text" || fail "blocks: no '$wanted'"
done

# The full report: every chapter starts a page with its heading alone on a line, in this order
# (the contents list them first, on page 2).
pdftotext -f 3 -layout "$work/full.pdf" "$work/full-body.txt"
chapters='Key results
Model
Loads
Analysis
Results: Load case 1 "Dead"
Results: Load case 2 "Wind"
Results: Load combination 1 "ULS"
Elastic buckling
Conventions'
found=$(sed 's/\f//g; s/^ *//; s/ *$//' "$work/full-body.txt" | grep -xF -- "$chapters" || true)
[[ "$found" == "$chapters" ]] || fail "full: chapters $(tr '\n' '|' <<<"$found")"
captions=$(grep -oE 'Figure [0-9]+\. [^.]*\.' "$work/full-body.txt" | sed 's/^Figure \([0-9]*\)\..*/\1/' | tr '\n' ' ')
[[ "$captions" == "$(seq -s ' ' 1 16) " ]] || fail "full: figure numbers $captions"
for wanted in "Figure 1. Geometry with node and member labels." "Figure 2. Loads of load case 1 Dead." \
              'Figure 15. Bending moment M, Load combination 1 "ULS".' \
              'Buckling mode 1, α_cr =' "Second-order analysis (P-Δ and P-δ), converged in" \
              "1.35 × LC1 Dead + 1.5 × LC2 Wind" "Page $(pages_of full) of $(pages_of full)"; do
  grep -qF -- "$wanted" "$work/full-body.txt" "$work/full.txt" || fail "full: no '$wanted'"
done
# Every page carries more than its footer: above the footer (the lowest 12 % of the page) at
# least 0.5 % of the pixels hold ink (the contents page, the sparsest, has about 0.9 %).
pdftoppm -r 30 -gray "$work/full.pdf" "$work/full-gray"
python3 - "$work"/full-gray*.pgm <<'PY' || fail "full: a blank page"
import sys
for path in sys.argv[1:]:
    data = open(path, "rb").read()
    # Binary PGM: "P5", width, height, maximum, then one byte per pixel.
    fields = data.split(maxsplit=4)
    width, height = int(fields[1]), int(fields[2])
    above_footer = fields[4][-width * height:][: width * int(height * 0.88)]
    ink = sum(1 for p in above_footer if p < 240)
    if ink < 0.005 * len(above_footer):
        sys.exit("%s: %d pixels of ink" % (path, ink))
PY
echo "docx in LibreOffice: ok"

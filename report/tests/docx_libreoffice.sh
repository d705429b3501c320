#!/usr/bin/env bash
# Opens the sample DOCX files in LibreOffice (headless, a profile of its own), converts them
# to PDF and reads the PDF with poppler: A4 pages, the report's texts, the footer's page
# numbers, the contents and a captioned figure; every page renders to PNG.
# Usage: docx_libreoffice.sh <sample program> <work folder>
set -euo pipefail
sample=$1 work=$2

fail() { echo "docx in LibreOffice: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work"
"$sample" "$work"
soffice "-env:UserInstallation=file://$work/profile" --headless --norestore \
  --convert-to pdf --outdir "$work" "$work/report.docx" "$work/blocks.docx" \
  >"$work/soffice.log" 2>&1 || { cat "$work/soffice.log" >&2; fail "conversion failed"; }

for f in report blocks; do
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

text=$work/report.txt
for wanted in 'Portal <frame> & "A"' "Structural analysis report" "Contents" "Page 1 of 2" \
              "Page 2 of 2" "Quillbeam 0.1.0" "Two columns and a beam." \
              "1 load cases and 0 load combinations"; do
  grep -qF -- "$wanted" "$text" || fail "report: no '$wanted'"
done
text=$work/blocks.txt
for wanted in "Contents" "First chapter" "Second chapter" "Figure 1. Bending moment of the portal." \
              "M [kN·m]" "Page 3 of 3" "-85.00"; do
  grep -qF -- "$wanted" "$text" || fail "blocks: no '$wanted'"
done
echo "docx in LibreOffice: ok"

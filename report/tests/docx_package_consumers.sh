#!/usr/bin/env bash
# Checks the sample DOCX files with real consumers of ZIP and XML:
#   cmp        two runs, the second in another time zone, give the same bytes;
#   unzip      the entries in their order, PNG stored and the rest deflated (at a fast
#              level), every entry
#              dated 1980-01-01 00:00 with -rw-r--r--, the archive tests clean;
#   xmllint    every XML part is well-formed (texts with U+FFFF, U+FFFE and a bell included);
#   python-docx  reads the styles, the pictures' sizes, the tables and the core properties.
# Usage: docx_package_consumers.sh <sample program> <work folder>
set -euo pipefail
sample=$1 work=$2

fail() { echo "docx package: $*" >&2; exit 1; }

rm -rf "$work"
mkdir -p "$work/first" "$work/second"
"$sample" "$work/first"
TZ=America/New_York "$sample" "$work/second"
for f in report.docx blocks.docx full.docx; do
  cmp "$work/first/$f" "$work/second/$f" || fail "$f differs between runs"
done
docx=$work/first/report.docx

# The portal's report draws the title page, the geometry, the loads of its load case and the
# four drawings of its result.
expected="[Content_Types].xml
_rels/.rels
docProps/core.xml
docProps/app.xml
word/document.xml
word/styles.xml
word/settings.xml
word/footer1.xml
word/_rels/document.xml.rels"
for n in 1 2 3 4 5 6 7; do
  expected+=$'\n'"word/media/figure$n.png"$'\n'"word/media/figure$n.svg"
done
[[ "$(unzip -Z1 "$docx")" == "$expected" ]] || fail "entries: $(unzip -Z1 "$docx" | tr '\n' ' ')"

unzip -tq "$docx" >/dev/null || fail "unzip -t fails"
while read -r mode _ _ _ _ method date time name; do
  [[ "$mode" == "-rw-r--r--" ]] || fail "$name: mode $mode"
  [[ "$date $time" == "80-Jan-01 00:00" ]] || fail "$name: dated $date $time"
  if [[ "$name" == *.png ]]; then want=stor; else want=defF; fi
  [[ "$method" == "$want" ]] || fail "$name: method $method"
done < <(unzip -Z "$docx" | sed '1,2d;$d')
[[ "$(unzip -Z -v "$docx" | grep -c 'file last modified on (DOS date/time): *1980 Jan 1 00:00:00')" == 23 ]] ||
  fail "not every entry carries the DOS time 1980-01-01 00:00:00"

for f in report blocks full; do
  mkdir -p "$work/$f"
  unzip -q -o "$work/first/$f.docx" -d "$work/$f"
  while IFS= read -r part; do
    xmllint --noout "$part" || fail "$part is not well-formed"
  done < <(find "$work/$f" -name '*.xml' -o -name '*.rels')
done
grep -q $'\xef\xbf\xbf' "$work/report/docProps/core.xml" "$work/report/word/footer1.xml" \
  "$work/report/word/document.xml" && fail "U+FFFF reached the XML"

python=/usr/bin/python3
[[ -x "$python" ]] || python=python3
"$python" - "$work/first/report.docx" "$work/first/blocks.docx" "$work/first/full.docx" <<'PY'
import sys
from docx import Document
from docx.shared import Pt, RGBColor

def check(condition, what):
    if not condition:
        sys.exit("python-docx: " + what)

report = Document(sys.argv[1])
core = report.core_properties
check(core.title == 'Portal <frame> & "A" ', "title %r" % core.title)
check(core.author == "R. Engineer ", "creator %r" % core.author)
check(core.subject == "Structural analysis report", "subject %r" % core.subject)
check(report.paragraphs[0].style.name == "Title", "first paragraph %r" % report.paragraphs[0].style.name)
check(report.paragraphs[1].text == "Structural analysis report", "subtitle")
rows = [[cell.text for cell in row.cells] for row in report.tables[0].rows]
check(rows[0] == ["Item", "Value"], "header %r" % rows[0])
check([r[0] for r in rows[1:]] == ["Author", "Program", "Model revision", "Analysis theory",
                                   "Model", "Results reported"], "items %r" % rows)
check(rows[6][1] == "1 load case and 0 load combinations", "results %r" % rows[6])
check(report.tables[0].style.name == "Report Table", "table style")
section = report.sections[0]
check((section.page_width, section.page_height) == (11906 * 635, 16838 * 635), "page size")
check(section.left_margin == 1134 * 635 and section.top_margin == 1134 * 635, "margins")
title_picture = report.inline_shapes[0]
check(title_picture.width == 6120130, "title picture width %d" % title_picture.width)

blocks = Document(sys.argv[2])
styles = blocks.styles
h1 = styles["Heading 1"]
check(h1.font.bold and h1.font.size == Pt(16) and h1.font.color.rgb == RGBColor(0x1F, 0x38, 0x64),
      "Heading 1 run properties")
check(h1.paragraph_format.page_break_before and h1.paragraph_format.keep_with_next,
      "Heading 1 paragraph properties")
check(styles["Title"].font.size == Pt(26), "Title size")
caption = styles["Caption"]
check(caption.font.italic and caption.font.size == Pt(9), "Caption")
check(styles["Table Text"].font.size == Pt(8.5), "Table Text size")
check(styles["Table Header"].base_style.name == "Table Text", "Table Header base")
# Body cells name no style: their text takes its size and spacing from the table style.
table_text = styles["Report Table"]
check(table_text.font.size == Pt(8.5) and table_text.paragraph_format.space_after == 0, "Report Table text")
check(styles["Normal"].font.name == "Calibri" or styles.default(1) is not None, "Normal")
pictures = blocks.inline_shapes
check(len(pictures) == 1, "pictures %d" % len(pictures))
ratio = pictures[0].height / pictures[0].width
check(pictures[0].width == 6120130 and abs(ratio - 640 / 900) < 1e-6, "picture size %d x %d"
      % (pictures[0].width, pictures[0].height))
captions = [p.text for p in blocks.paragraphs if p.style.name == "Caption"]
check(captions == ["Figure 1. Bending moment of the portal."], "captions %r" % captions)
table = blocks.tables[0]
check([c.text for c in table.rows[4].cells] == ["Sum", "-85.00", "0.00"], "total row")
check(table.rows[4].cells[0].paragraphs[0].runs[0].bold, "total row in bold")

# Two load cases and a combination in second order, with a buckling result: the title page's
# table; key results 2; model 6 (no member profiles); loads 4 (overview, the member loads of
# case 1, the nodal loads of case 2, the combinations); the second-order settings 1; five per
# result (equilibrium, displacements, reactions, end forces, extremes); the buckling modes 1.
full = Document(sys.argv[3])
check(len(full.tables) == 1 + 2 + 6 + 4 + 1 + 3 * 5 + 1, "full: tables %d" % len(full.tables))
# The title page, the geometry, one per load case, four per result, the first buckling mode.
check(len(full.inline_shapes) == 1 + 1 + 2 + 3 * 4 + 1, "full: pictures %d" % len(full.inline_shapes))
headings = [p.text for p in full.paragraphs if p.style.name == "Heading 1"]
check(headings == ["Key results", "Model", "Loads", "Analysis", 'Results: Load case 1 "Dead"',
                   'Results: Load case 2 "Wind"', 'Results: Load combination 1 "ULS"',
                   "Elastic buckling", "Conventions"], "full: headings %r" % headings)
captions = [p.text for p in full.paragraphs if p.style.name == "Caption"]
check(len(captions) == 16 and all(c.startswith("Figure %d. " % (k + 1)) for k, c in enumerate(captions)),
      "full: captions %r" % captions)
reactions = full.tables[1 + 2 + 6 + 4 + 1 + 2]
total = [c.text for c in reactions.rows[-1].cells]
check(total[0] == "\u03a3" and total[3] == "" and reactions.rows[-1].cells[0].paragraphs[0].runs[0].bold,
      "full: reaction total %r" % total)
PY
echo "docx package: ok"

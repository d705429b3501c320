#!/usr/bin/env python3
"""Writes gui/src/foundation/icons/lucide_codepoints.inc from the info.json of the lucide-static package.
Usage: scripts/lucide_table.py path/to/lucide-static/font/info.json"""
import json
import pathlib
import sys

info = json.load(open(sys.argv[1], encoding="utf-8"))
rows = sorted((name, int(entry["encodedCode"][1:], 16)) for name, entry in info.items())
out = pathlib.Path(__file__).resolve().parent.parent / "gui/src/foundation/icons/lucide_codepoints.inc"
with open(out, "w", encoding="utf-8") as f:
    f.write("// Glyph names of the Lucide icon font and their code points, sorted by name.\n")
    f.write("// Generated from the font's info.json by scripts/lucide_table.py.\n")
    for name, code in rows:
        f.write('{"%s", 0x%04X},\n' % (name, code))

#!/usr/bin/env bash
# Passes one SVG drawing through real consumers:
#   xmllint        the file is well-formed XML;
#   xmllint xpath  its groups have the expected ids in the expected order;
#   rsvg-convert   it renders to a PNG;
#   numbers        every number of a coordinate or size has exactly two decimals and none
#                  reads -0.00.
# Usage: svg_consumers.sh drawing.svg out.png "group ids in order"
set -euo pipefail
svg=$1 png=$2 expected=$3

fail() { echo "$svg: $*" >&2; exit 1; }

xmllint --noout "$svg" || fail "not well-formed"

groups=$(xmllint --xpath "//*[local-name()='g']/@id" "$svg" | grep -o 'id="[^"]*"' |
         sed 's/id="\(.*\)"/\1/' | tr '\n' ' ' | sed 's/ $//')
[[ "$groups" == "$expected" ]] || fail "groups '$groups', expected '$expected'"

rm -f "$png"
rsvg-convert -o "$png" "$svg" || fail "rsvg-convert failed"
[[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" == "89504e470d0a1a0a" ]] || fail "no PNG written"

viewbox=$(grep -o ' viewBox="[^"]*"' "$svg")
[[ "$viewbox" =~ ^\ viewBox=\"0\ 0\ [0-9]+\.[0-9]{2}\ [0-9]+\.[0-9]{2}\"$ ]] || fail "viewBox $viewbox"

numbers=$(grep -oE ' (x|y|x1|y1|x2|y2|cx|cy|r|width|height|font-size|stroke-width|points)="[^"]*"' "$svg" |
          sed 's/^[^"]*"//; s/"$//' | tr ' ,' '\n\n' | grep -v '^$' || true)
[[ -n "$numbers" ]] || fail "no numbers found"
bad=$(grep -vE '^-?[0-9]+\.[0-9]{2}$' <<<"$numbers" || true)
[[ -z "$bad" ]] || fail "numbers without two decimals: $(head -3 <<<"$bad" | tr '\n' ' ')"
if grep -qx -- '-0.00' <<<"$numbers"; then fail "a number reads -0.00"; fi
echo "$svg: well-formed, groups '$groups', rendered, $(wc -l <<<"$numbers") numbers checked"

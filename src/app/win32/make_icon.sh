#!/usr/bin/env bash
# Draws the program's icon, skarveld.ico beside this script, with ImageMagick:
# a dark panel face holding an amber display window with three segment bars
# and a lit green lamp, at the sizes Windows asks for. Run by hand after a
# change to the drawing; the icon is kept with the sources.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

convert -size 256x256 xc:none \
    -fill '#3a4049' -draw 'roundrectangle 8,8 247,247 44,44' \
    -fill '#23272d' -draw 'roundrectangle 20,20 235,235 36,36' \
    -fill '#0d0f12' -stroke '#4e555f' -strokewidth 4 -draw 'roundrectangle 36,52 219,140 14,14' \
    -stroke none -fill '#ffb038' \
    -draw 'roundrectangle 54,86 94,106 8,8' \
    -draw 'roundrectangle 108,86 148,106 8,8' \
    -draw 'roundrectangle 162,86 202,106 8,8' \
    -fill '#0a5c28' -draw 'roundrectangle 84,166 172,214 16,16' \
    -fill '#46eb78' -draw 'roundrectangle 92,174 164,206 12,12' \
    -fill '#c8ffd6' -draw 'roundrectangle 104,180 152,188 4,4' \
    "$work/icon-256.png"
convert "$work/icon-256.png" -depth 8 -define icon:auto-resize=256,64,48,32,24,16 "$here/skarveld.ico"

#!/usr/bin/env bash
# Renders the program icon's 32x32 and 16x16 images (16 colours each) from
# its scalable drawing, and the same images as PNG for the desktop's icon
# theme. Needs ImageMagick; run it after changing the drawing.
set -euo pipefail
cd "$(dirname "$0")/.."
icons=src/screens/icons
for size in 32 16; do
    convert -background none -density $((96 * size / 32)) $icons/laparta.svg -resize ${size}x${size} \
        -background '#ffff00' -flatten -colors 16 "$icons/laparta-$size.xpm"
    convert "$icons/laparta-$size.xpm" -strip "packaging/icons/laparta-$size.png"
done

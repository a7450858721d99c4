#!/usr/bin/env bash
# Renders the application icon's PNG sizes from its SVG into data/icons/.
# The PNGs are committed: the window uses them as its icon, and desktops
# without an SVG renderer show them in menus.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages librsvg2-bin
id=io.github.boolsimp.booleansimplifier
for size in 16 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" "data/$id.svg" -o "data/icons/$id-$size.png"
done
ls data/icons

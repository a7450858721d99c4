#!/usr/bin/env bash
# Makes docs/window.png, the README's picture of the window with a real
# result: starts a virtual display with a small window manager (for the
# title bar), starts the program, clicks the rows of 0,1,0,1,0,1,1,1 and
# "ab+cd", and captures the window with its frame.
# Usage: scripts/screenshot.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
source scripts/virtual-display.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool imagemagick openbox x11-utils
output=${1:-docs/window.png}
mkdir -p "$(dirname "$output")"

cmake --preset release > /dev/null
cmake --build --preset release -j 2 --target boolean-simplifier boolean-simplifier-window > /dev/null

start_virtual_display 640x520
build/app/boolean-simplifier > /dev/null 2>&1 & pids+=($!)
window=$(xdotool search --sync --name 'Simplificaci')
sleep 0.5

# The list's first row is 8 + 1 pixels down the client area, 16 pixels a row.
for row in 1 3 5 6 7; do
    xdotool mousemove --window "$window" 120 $((9 + 16 * row + 8)) click 1
done
xdotool mousemove --window "$window" 44 100 click 1  # "ab+cd"
xdotool mousemove --window "$window" 300 300          # away from the controls
sleep 0.5

frame=$(xdotool getwindowgeometry --shell "$window" > /dev/null && xwininfo -id "$window" -tree |
        awk '/Parent window id/ { print $4 }')
import -window "${frame:-$window}" "$output"
echo "wrote $output"

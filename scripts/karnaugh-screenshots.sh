#!/usr/bin/env bash
# Makes the README's pictures of the Karnaugh map window: the map at 3, 4,
# 6 and 8 variables with the loops of a result, and one in a dark palette.
# Starts a virtual display with a small window manager, shows each table
# with build/tests/karnaugh_show and captures the map window with its frame.
# Usage: scripts/karnaugh-screenshots.sh [output folder]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
source scripts/virtual-display.sh
ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth xdotool imagemagick openbox x11-utils
out=${1:-docs}
mkdir -p "$out"

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON > /dev/null
cmake --build build -j 2 --target karnaugh_show > /dev/null

start_virtual_display 1500x1000

# A table of 2^n cells from a rule over the row index r, as 0/1/? text.
cells() {
    local n=$1 rule=$2 r text=""
    for ((r = 0; r < 1 << n; r++)); do
        text+=$(eval "$rule")
    done
    printf '%s' "$text"
}

# shot NAME HOVER ARGS...: HOVER is a term to point at in the list of
# terms (1 is the first), 0 for none.
shot() {
    local name=$1 hover=$2
    shift 2
    build/tests/karnaugh_show "$@" > /dev/null 2>&1 &
    local pid=$!
    local window
    window=$(xdotool search --sync --name '^Karnaugh map$' | head -1)
    sleep 1.5
    if [ "$hover" -gt 0 ]; then
        # The list of terms starts 225 pixels down, 802 across, 20 a row.
        xdotool mousemove --window "$window" 850 $((227 + 20 * (hover - 1) + 10))
        sleep 0.5
    fi
    local frame
    frame=$(xwininfo -id "$window" -tree | awk '/Parent window id/ { print $4 }')
    import -window "${frame:-$window}" "$out/$name"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "wrote $out/$name"
}

# 3 variables: c + ab, the worked example of the README.
shot karnaugh-3.png 0 3 01010111
# 4 variables with don't-cares: /d wraps round the left and right edges.
shot karnaugh-4.png 0 4 1010?0101?1010?1
# 6 variables, the minimal result: 1 when a and b agree, or c, d and e are all 1.
shot karnaugh-6.png 0 6 "$(cells 6 'a=$((r >> 5 & 1)); b=$((r >> 4 & 1)); [ $(( (a == b) || (r >> 1 & 7) == 7 )) = 1 ] && echo 1 || echo 0')" minimal
# 8 variables: /a/b + cd/h + efg, with a few don't-cares.
shot karnaugh-8.png 0 8 "$(cells 8 '[ $((r % 53)) = 7 ] && echo "?" || echo $(( (r >> 6) == 0 || (r & 0x31) == 0x30 || (r & 0x0E) == 0x0E ))')"
# The product of sums of the 4-variable table in a dark palette, the
# pointer on the second term: its loop drawn thicker, its cells tinted.
shot karnaugh-dark.png 2 4 1010?0101?1010?1 pos dark

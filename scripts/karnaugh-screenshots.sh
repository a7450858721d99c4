#!/usr/bin/env bash
# Makes the README's pictures of the Karnaugh map window: the map at 3, 4,
# 6 and 8 variables with the loops of a result, and one in a dark palette;
# and, for a look, the window at its least size, at scale 2 and in Spanish.
# Starts a virtual display with a small window manager, shows each table
# with build/tests/karnaugh_show and captures the map window with its frame.
# Usage: scripts/karnaugh-screenshots.sh [README folder] [folder for the others]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
source scripts/virtual-display.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" xvfb xauth xdotool imagemagick openbox x11-utils
out=${1:-docs}
more=${2:-build/shots}
mkdir -p "$out" "$more"

cmake --preset release > /dev/null
cmake --build --preset release -j 2 --target karnaugh_show > /dev/null

start_virtual_display 1500x1000

# A table of 2^n cells from a rule over the row index r, as 0/1/? text.
cells() {
    local n=$1 rule=$2 r text=""
    for ((r = 0; r < 1 << n; r++)); do
        text+=$(eval "$rule")
    done
    printf '%s' "$text"
}

# shot FILE TITLE ARGS...: the window titled TITLE, once karnaugh_show ARGS
# has opened it and its search has had a moment.
shot() {
    local file=$1 title=$2
    shift 2
    build/tests/karnaugh_show "$@" > /dev/null 2>&1 &
    local pid=$!
    xdotool search --sync --name "^$title\$" > /dev/null
    sleep 1.5
    # Looked up again: the first window of that title may since have been
    # replaced by the one that stays.
    local window
    window=$(xdotool search --name "^$title\$" | head -1)
    local frame
    frame=$(xwininfo -id "$window" -tree | awk '/Parent window id/ { print $4 }')
    import -window "${frame:-$window}" "$file"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "wrote $file"
}

map='Karnaugh map'
# 3 variables: c + ab, the worked example of the README.
shot "$out/karnaugh-3.png" "$map" 3 01010111
# 4 variables with don't-cares: /d wraps round the left and right edges.
shot "$out/karnaugh-4.png" "$map" 4 1010?0101?1010?1
# 6 variables, the minimal result: 1 when a and b agree, or c, d and e are
# all 1. The larger maps at a size the user would give them.
six=$(cells 6 'a=$((r >> 5 & 1)); b=$((r >> 4 & 1)); [ $(( (a == b) || (r >> 1 & 7) == 7 )) = 1 ] && echo 1 || echo 0')
shot "$out/karnaugh-6.png" "$map" 6 "$six" minimal size=960x600
# 8 variables: /a/b + cd/h + efg, with a few don't-cares.
eight=$(cells 8 '[ $((r % 53)) = 7 ] && echo "?" || echo $(( (r >> 6) == 0 || (r & 0x31) == 0x30 || (r & 0x0E) == 0x0E ))')
shot "$out/karnaugh-8.png" "$map" 8 "$eight" size=1200x880
# The product of sums of the 4-variable table in a dark palette, the
# pointer on the second term: its loop drawn thicker, its cells tinted.
shot "$out/karnaugh-dark.png" "$map" 4 1010?0101?1010?1 pos dark hover=2

# The window at its least size, at 8 variables: only the map scrolls.
shot "$more/karnaugh-smallest.png" "$map" 8 "$eight" smallest
# At scale 2, on the same screen (750 x 500 of its pixels).
QT_SCALE_FACTOR=2 shot "$more/karnaugh-scale-2.png" "$map" 4 1010?0101?1010?1 minimal
QT_SCALE_FACTOR=2 shot "$more/karnaugh-scale-2-smallest.png" "$map" 8 "$eight" smallest
# In Spanish, at its least size, the minimal result.
LC_ALL=es_ES.UTF-8 LANGUAGE=es_ES shot "$more/karnaugh-es.png" 'Mapa de Karnaugh' 6 "$six" minimal
LC_ALL=es_ES.UTF-8 LANGUAGE=es_ES shot "$more/karnaugh-es-smallest.png" 'Mapa de Karnaugh' 8 "$eight" smallest pos

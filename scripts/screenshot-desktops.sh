#!/usr/bin/env bash
# Pictures of the window, with a result, on four desktops: the stock fonts,
# only DejaVu installed, a dark colour scheme turned on while it is open,
# and a screen at twice the pixel ratio. Look at them for cut captions and
# missing arrows.
# Usage: scripts/screenshot-desktops.sh [output-folder]   (default build/shots)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/ensure-packages.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
out=${1:-build/shots}
mkdir -p "$out"

cmake --preset release > /dev/null
cmake --build --preset release -j 2 --target window_shot > /dev/null
shot=build/tests/window_shot
export QT_QPA_PLATFORM=offscreen

fonts=$(mktemp -d)
trap 'rm -rf "$fonts"' EXIT
cat > "$fonts/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <cachedir>$fonts/cache</cachedir>
</fontconfig>
CONF

"$shot" "$out/default-fonts.png"
FONTCONFIG_FILE="$fonts/fonts.conf" "$shot" "$out/dejavu-only.png"
"$shot" "$out/dark.png" --dark
QT_SCALE_FACTOR=2 "$shot" "$out/scale-2.png"
echo "wrote $out/default-fonts.png dejavu-only.png dark.png scale-2.png"

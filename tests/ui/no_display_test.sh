#!/bin/sh
# Started with no display, the program must say so in one line and exit 1,
# not abort.
program=$1
output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "expected one line"; exit 1; }
printf '%s\n' "$output" | grep -q 'xvfb-run' || { echo "the line does not say how to run it"; exit 1; }

# A display that names no X server: the same line, not a crash.
output=$(env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:9999 "$program" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "exit status $status with a bad DISPLAY, expected 1"; exit 1; }
printf '%s\n' "$output" | grep -q 'cannot open a window' || exit 1

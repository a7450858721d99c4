#!/bin/sh
# Started with no display, the program must say so in one line and exit 1,
# not abort. Each run gets a clean environment, so the desktop the test runs
# on (a Wayland session, an X server on :0, a Qt platform set) plays no part.
program=$1
clean() { env -i PATH="$PATH" HOME="${HOME:-/}" LANG=C "$@"; }

output=$(clean "$program" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; exit 1; }
[ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] || { echo "expected one line"; exit 1; }
printf '%s\n' "$output" | grep -q 'xvfb-run' || { echo "the line does not say how to run it"; exit 1; }

# A display that names no X server: Qt's own reason, then the same hint, not
# a crash.
output=$(clean DISPLAY=:9999 "$program" 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "exit status $status with a bad DISPLAY, expected 1"; exit 1; }
printf '%s\n' "$output" | grep -q ':9999' || { echo "Qt's reason is missing"; exit 1; }
printf '%s\n' "$output" | tail -n 1 | grep -q 'cannot open a window' || { echo "the hint is not last"; exit 1; }

# A platform plugin that is not there: Qt's reason names it.
output=$(clean "$program" -platform no-such-platform 2>&1)
status=$?
echo "$output"
[ "$status" -eq 1 ] || { echo "exit status $status with a missing plugin, expected 1"; exit 1; }
printf '%s\n' "$output" | grep -q 'no-such-platform' || { echo "Qt's reason is missing"; exit 1; }
printf '%s\n' "$output" | grep -q 'no display is set' && { echo "blamed on the display"; exit 1; }

# Qt's own options still work with no DISPLAY: offscreen starts the window.
# QT_QPA_PLATFORM stays unset so -platform alone chooses.
clean timeout 3 "$program" -platform offscreen > /dev/null 2>&1
status=$?
[ "$status" -eq 124 ] || { echo "-platform offscreen ended with status $status instead of running"; exit 1; }

# In Spanish, the line is in Spanish.
output=$(env -i PATH="$PATH" LANG=es_ES.UTF-8 "$program" 2>&1)
printf '%s\n' "$output" | grep -q 'no se puede abrir una ventana' || { echo "not in Spanish: $output"; exit 1; }
exit 0

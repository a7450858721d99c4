# Sourced by the screenshot scripts. start_virtual_display WIDTHxHEIGHT
# starts Xvfb on the first free display with a small window manager (for
# the title bars), exports DISPLAY, and ends both when the script exits.
# Programs started afterwards can be added to pids to be ended with them.
start_virtual_display() {
    local size=$1 display=99
    while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
        display=$((display + 1))
    done
    export DISPLAY=":$display"
    pids=()
    trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
    Xvfb "$DISPLAY" -screen 0 "${size}x24" -nolisten tcp > /dev/null 2>&1 & pids+=($!)
    for _ in $(seq 50); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done
    openbox > /dev/null 2>&1 & pids+=($!)
    sleep 0.5
}

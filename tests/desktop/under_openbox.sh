#!/usr/bin/env bash
# Runs a program on a private X display under the openbox window manager. It waits
# for the server and the manager however long a busy machine takes (within limits
# that only a broken set-up reaches), and says what failed when one never comes.
set -euo pipefail

work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The server picks a free display itself and writes its number once it takes clients.
mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/displayfd" >"$work/xvfb.log" 2>&1 &
xvfb=$!
number=""
read -r -t 120 number <"$work/displayfd" || true
if [ -z "$number" ]; then
    echo "the X server did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"

managing() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# Now and then a busy machine has the manager fail to reach a server that has just
# said it is ready; another try then succeeds.
for attempt in 1 2 3; do
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm=$!
    # The manager announces itself on the root window once it manages the screen.
    for _ in $(seq 1200); do
        managing && break
        kill -0 "$wm" 2>/dev/null || break
        sleep 0.1
    done
    managing && break
    echo "openbox did not manage the screen (attempt $attempt):" >&2
    cat "$work/openbox.log" >&2
    kill "$wm" 2>/dev/null || true
    wait "$wm" 2>/dev/null || true
    wm=""
done
if [ -z "$wm" ]; then
    echo "the X server's log:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi

status=0
QT_QPA_PLATFORM=xcb "$@" || status=$?
if ! kill -0 "$wm" 2>/dev/null; then
    echo "openbox ended while the program ran:" >&2
    cat "$work/openbox.log" >&2
    [ "$status" -ne 0 ] || status=1
fi
exit "$status"

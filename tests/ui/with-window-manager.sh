#!/usr/bin/env bash
# Runs a command on the current X display with openbox managing the windows, as on a desktop:
# focus after dialogs, popups and modal boxes only behaves as users see it then.
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
# The tests activate windows through _NET_ACTIVE_WINDOW, so wait until openbox announces it: on
# a loaded machine its start can take many seconds.
ready=no
for _ in $(seq 1200); do
    if ! kill -0 "$wm" 2>/dev/null; then
        echo "with-window-manager: openbox exited before it managed the display" >&2
        exit 1
    fi
    if xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW'; then
        ready=yes
        break
    fi
    sleep 0.05
done
if [ "$ready" != yes ]; then
    echo "with-window-manager: openbox did not announce _NET_ACTIVE_WINDOW within a minute" >&2
    exit 1
fi
"$@"

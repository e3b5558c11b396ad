#!/usr/bin/env bash
# Runs a command on the current X display with openbox managing the windows, as on a desktop:
# focus after dialogs, popups and modal boxes only behaves as users see it then.
set -euo pipefail
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        break
    fi
    sleep 0.05
done
"$@"

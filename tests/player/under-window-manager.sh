#!/bin/sh
# Runs a test binary on the X display xvfb-run made, with a window manager that frames
# windows: placement faults that only frames show (a title bar's height) need one.
rc=$(mktemp)
printf '%s\n' 'TitleFont "fixed"' 'ResizeFont "fixed"' 'MenuFont "fixed"' 'IconFont "fixed"' \
    'IconManagerFont "fixed"' RandomPlacement NoGrabServer >"$rc"
twm -f "$rc" >/dev/null 2>&1 &
wm=$!
sleep 1
if ! kill -0 "$wm" 2>/dev/null; then
    echo "the window manager did not start" >&2
    rm -f "$rc"
    exit 1
fi
QT_QPA_PLATFORM=xcb "$@"
status=$?
kill "$wm" 2>/dev/null
rm -f "$rc"
exit $status

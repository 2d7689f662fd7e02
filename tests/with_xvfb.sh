#!/usr/bin/env bash
# Runs a command with Qt's X11 platform on a fresh Xvfb display of its own,
# which ends with it. Exits 77 (skipped) where there is no Xvfb.
set -u
if ! command -v Xvfb >/dev/null; then
    echo "no Xvfb: skipped"
    exit 77
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-xvfb.XXXXXX")
Xvfb -displayfd 3 -nolisten tcp -screen 0 640x480x24 3>"$dir/display" 2>"$dir/log" &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -rf "$dir"' EXIT
# Xvfb writes its display number once it accepts clients.
for _ in $(seq 600); do
    if [ -s "$dir/display" ] || ! kill -0 "$server" 2>/dev/null; then
        break
    fi
    sleep 0.1
done
display=$(head -n 1 "$dir/display")
if [ -z "$display" ]; then
    echo "Xvfb did not report its display:"
    cat "$dir/log"
    exit 1
fi
DISPLAY=":$display" QT_QPA_PLATFORM=xcb "$@"
exit $?

#!/bin/sh
# Writes a picture of the main window as a first-time user sees it, taken
# the way the desktop test first_run takes it:
#     tests/desktop/screenshot.sh BUILD_DIR OUT.png
set -eu
if [ $# -ne 2 ]; then
    echo "usage: $0 BUILD_DIR OUT.png" >&2
    exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
out=$(realpath -m "$2")
python=/usr/bin/python3
[ -x "$python" ] || python=python3
exec "$here/../isolated.sh" "$python" "$here/desktop_cases.py" \
    --program "$build/tessaly-clock" \
    --artifacts "$build/tests/desktop/artifacts/screenshot" \
    screenshot "$out"

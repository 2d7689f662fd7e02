#!/bin/sh
# Draws the main bell's spectrogram for the README, from the copy the build made:
#   tools/spectrogram.sh [BUILD_DIR] [OUTPUT.png]
# defaults: build, docs/bell-spectrogram.png. Needs sox.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$here/docs/bell-spectrogram.png}
# The file name has one home, beside the program's other sound facts.
bell=$(sed -n 's/.*kMainBell\[\] = "\(.*\)";.*/\1/p' "$here/core/SoundFiles.h")
[ -n "$bell" ] || { echo "spectrogram.sh: no main bell name in core/SoundFiles.h" >&2; exit 1; }
[ -f "$build/$bell" ] || { echo "spectrogram.sh: $build/$bell: build first" >&2; exit 1; }
# Up to 8 kHz, where the bowl's modes lie; 90 dB of range shows the quiet tail.
sox "$build/$bell" -n rate 16k spectrogram -x 900 -y 360 -z 90 \
    -t "$bell: the main bell, a struck singing bowl" -c "tools/spectrogram.sh" -o "$out"

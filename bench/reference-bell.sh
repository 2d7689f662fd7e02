#!/bin/sh
# The bench's reference for a bell on time: what a user would script without
# the clock. Sleeps until the next full hour, to the nanosecond the shell can
# reckon, then plays the sound; COUNT times, or for ever without a count.
#
#     reference-bell.sh SOUND.wav [COUNT]
set -eu
sound=$1
count=${2:-0}
hour=3600000000000
while :; do
    now=$(date +%s%N)
    left=$((hour - now % hour))
    sleep "$((left / 1000000000)).$(printf %09d $((left % 1000000000)))"
    paplay "$sound"
    if [ "$count" -gt 0 ]; then
        count=$((count - 1))
        [ "$count" -gt 0 ] || exit 0
    fi
done

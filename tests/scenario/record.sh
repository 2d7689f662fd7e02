#!/usr/bin/env bash
# Rewrites the trace below the "expect" line of each given scenario with what
# the runner prints now. Read the diff before committing it.
set -eu
runner=${RUNNER:-$(dirname "$0")/../../build/tessaly-scenario}
for scenario in "$@"; do
    script=$(mktemp)
    sed '/^expect$/,$d' "$scenario" >"$script"
    { cat "$script"; echo expect; "$runner" "$script"; } >"$scenario.new" 2>/dev/null
    mv "$scenario.new" "$scenario"
    rm -f "$script"
done

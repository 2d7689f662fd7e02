#!/usr/bin/env bash
# Runs every scenario file: the script above its "expect" line, compared with
# the trace below it. Prints each mismatch with a diff.
set -u
runner=$1
dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0
for scenario in "$dir"/*.scenario; do
    name=$(basename "$scenario")
    if ! grep -qx 'expect' "$scenario"; then
        echo "FAIL $name: no expect line"
        failed=$((failed + 1))
        continue
    fi
    sed '/^expect$/,$d' "$scenario" >"$work/script"
    sed '1,/^expect$/d' "$scenario" >"$work/expected"
    if ! "$runner" "$work/script" >"$work/actual" 2>"$work/stderr"; then
        echo "FAIL $name: the runner failed"
        cat "$work/stderr"
        failed=$((failed + 1))
    elif ! diff -u "$work/expected" "$work/actual" >"$work/diff"; then
        echo "FAIL $name"
        cat "$work/diff"
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] && [ "$passed" -gt 0 ]

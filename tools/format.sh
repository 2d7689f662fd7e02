#!/bin/sh
# Formats every tracked C++ file with clang-format; git lists them, so no
# file list is kept anywhere. With --check it changes nothing and fails,
# naming the places, when a file is not formatted.
set -eu
cd "$(dirname "$0")/.."
mode=-i
if [ "${1:-}" = --check ]; then
    mode="--dry-run --Werror"
fi
# shellcheck disable=SC2086
git ls-files -z -- '*.cpp' '*.h' | xargs -0 "${CLANG_FORMAT:-clang-format}" $mode

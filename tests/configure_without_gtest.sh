#!/bin/sh
# Runs the configure step of `make run` with GoogleTest hidden, as on a fresh
# machine that has only the run packages: it must not need the tests' packages.
# Usage: configure_without_gtest.sh SOURCE_DIR GTEST_HEADER_DIR GTEST_CMAKE_DIR
# The folders are hidden by empty file systems mounted over them in a mount
# namespace of this test's own; where no such namespace can be made, the
# test is skipped (77).
set -eu
source_dir=$1
header_dir=$2
cmake_dir=${3:-}

if [ "${INSIDE_NAMESPACE:-}" != 1 ]; then
    export INSIDE_NAMESPACE=1
    if [ "$(id -u)" = 0 ]; then
        exec unshare --mount --propagation private "$0" "$@" || exit 77
    fi
    unshare --map-root-user --mount --propagation private true 2>/dev/null || exit 77
    exec unshare --map-root-user --mount --propagation private "$0" "$@"
fi

mount -t tmpfs none "$header_dir"
if [ -n "$cmake_dir" ] && [ -d "$cmake_dir" ]; then
    mount -t tmpfs none "$cmake_dir"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# First, that GoogleTest is really out of sight: a project that asks for it
# must fail to configure.
mkdir "$work/probe"
cat > "$work/probe/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(probe LANGUAGES CXX)
find_package(GTest REQUIRED)
CMAKE
if cmake -S "$work/probe" -B "$work/probe-build" >"$work/probe.log" 2>&1; then
    echo "GoogleTest is still found with $header_dir and $cmake_dir hidden:"
    cat "$work/probe.log"
    exit 1
fi

# As a user types it: nothing of an outer make (`make test SANITIZE=...`)
# passed down.
unset MAKEFLAGS MFLAGS MAKELEVEL
make -C "$source_dir" --no-print-directory configure-run BUILD_DIR="$work/build"

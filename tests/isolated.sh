#!/usr/bin/env bash
# Runs one test with folders of its own: HOME, XDG config, data and runtime
# folders under a fresh temporary directory that is removed afterwards.
set -u
root=$(mktemp -d "${TMPDIR:-/tmp}/tessaly-test.XXXXXX")
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/home" "$root/config" "$root/data" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home"
export XDG_CONFIG_HOME="$root/config"
export XDG_DATA_HOME="$root/data"
export XDG_RUNTIME_DIR="$root/runtime"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export TZ="${TZ:-UTC}"
# The tests read the program's English, whatever the desktop's language.
export LANGUAGE=en
"$@"

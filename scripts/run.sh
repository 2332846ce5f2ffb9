#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target VastrelHandbook
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display found: the handbook is a desktop program and needs one."
    echo "To run it without a screen, start it under a virtual one:"
    echo "    xvfb-run -a -s '-screen 0 1920x1080x24' scripts/run.sh"
    exit 1
fi
exec build-release/VastrelHandbook "$@"

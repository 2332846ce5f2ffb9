#!/usr/bin/env bash
# Installs the Debian packages the build needs, if any is missing; Liberation
# Sans stands in for the form's Arial where that face is missing (start-up).
set -euo pipefail

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev xvfb xauth fonts-liberation2)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

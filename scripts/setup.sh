#!/usr/bin/env bash
# Shared set-up of ./run, ./test and ./bench: installs the Debian packages that are missing.
set -euo pipefail

packages=(g++ cmake ninja-build qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev
          fonts-liberation2 clang libclang-rt-14-dev
          desktop-file-utils appstream dpkg-dev file librsvg2-bin groff-base)
# The tests on a real display: an X server, input events, screenshots and window properties, and a
# headless Wayland compositor with Qt's Wayland platform.
packages+=(xvfb xdotool x11-apps x11-utils weston qt6-wayland)
packages+=("${VERBAMESH_EXTRA_PACKAGES[@]}")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}" </dev/null
fi

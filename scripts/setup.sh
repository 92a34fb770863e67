#!/usr/bin/env bash
# Shared set-up of ./run, ./test and ./benchmark: installs the Debian packages that are missing.
# The caller names what it needs in VERBAMESH_NEEDS (build, test, bench) and may add packages of
# its own in VERBAMESH_EXTRA_PACKAGES.
set -euo pipefail

# Building and running the game.
build_packages=(g++ cmake ninja-build qt6-base-dev fonts-liberation2)
# The tests: GoogleTest, the sanitizer and fuzz builds with clang, the installation's validators
# and the package checker, and the benchmark library, so that ./test also keeps the benchmark
# programs building.
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
               clang-tidy
               desktop-file-utils appstream dpkg-dev file groff-base lintian
               # the tests on a real display: an X server, input events, screenshots and window
               # properties, and a headless Wayland compositor with Qt's Wayland platform
               xvfb xdotool x11-apps x11-utils weston qt6-wayland)
bench_packages=(libbenchmark-dev)

packages=()
for need in "${VERBAMESH_NEEDS[@]}"; do
  case $need in
    build) packages+=("${build_packages[@]}") ;;
    test) packages+=("${test_packages[@]}") ;;
    bench) packages+=("${bench_packages[@]}") ;;
    *) echo "setup.sh: unknown need '$need'" >&2; exit 2 ;;
  esac
done
packages+=("${VERBAMESH_EXTRA_PACKAGES[@]}")

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "These Debian packages are missing. Install them as root, then run this again:" >&2
      echo "  apt-get install -y ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}" </dev/null
fi

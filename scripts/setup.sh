#!/usr/bin/env bash
# Shared set-up of ./run, ./test and ./benchmark: installs the Debian packages that are missing.
# The caller names what it needs in VERBAMESH_NEEDS (build, test, bench) and may add packages of
# its own in VERBAMESH_EXTRA_PACKAGES.
set -euo pipefail

# Building and running the game.
# qt6-svg-dev: the sheets' SVG pages. qt6-tools-dev holds the CMake package of lrelease, which
# builds the window's translations.
build_packages=(g++ cmake ninja-build qt6-base-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools
                fonts-liberation2)
# The tests: git (a clone's own tool, which a fresh system lacks), GoogleTest, the sanitizer and
# fuzz builds with clang, the installation's validators and software-centre catalog, the package
# checkers (lintian, hardening-check of devscripts), and the benchmark library, so that ./test also
# keeps the benchmark programs building.
test_packages=(git libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
               clang-tidy
               desktop-file-utils appstream appstream-compose dpkg-dev file groff-base lintian
               devscripts
               # the SVG loader with which the catalog's composer draws the icon
               librsvg2-common
               # the launcher's test stops it at a chosen system call
               strace
               # the tests on a real display: an X server, input events, screenshots and window
               # properties, and a headless Wayland compositor with Qt's Wayland platform
               xvfb xdotool x11-apps x11-utils weston qt6-wayland
               # what a screen reader reads the game through: a session bus, the accessibility
               # bus and registry, and the Python bindings the tests read them with
               dbus-daemon at-spi2-core python3-pyatspi
               # the sheets read back: their text, pages, fonts and pictures
               poppler-utils
               # the locales that the clue and translation tests run the game in, and Qt's own
               # translations, which the window loads beside its own
               locales qt6-translations-l10n
               # the benchmark of New on a real display presses through XTEST and sees DAMAGE,
               # found through pkg-config
               libxcb-damage0-dev libxcb-xtest0-dev pkgconf)
bench_packages=(libbenchmark-dev libxcb-damage0-dev libxcb-xtest0-dev pkgconf)
# The locales the tests start the game and the tool in, generated where the system lacks them.
test_locales=(en_US.UTF-8 de_DE.UTF-8 fr_FR.UTF-8 es_ES.UTF-8 it_IT.UTF-8 pl_PL.UTF-8)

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

locales=()
for need in "${VERBAMESH_NEEDS[@]}"; do [[ $need != test ]] || locales=("${test_locales[@]}"); done

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ $status == "install ok installed" ]] || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null 2>&1; then
      # The same commands as below: lists fetched first (a new system may have none), and only
      # what is needed.
      echo "These Debian packages are missing. Install them as root, then run this again:" >&2
      echo "  apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
      exit 1
    fi
    sudo=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q </dev/null
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
    "${missing[@]}" </dev/null
fi

# locale -a writes en_US.utf8 for en_US.UTF-8.
missing_locales=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qx "${l%.UTF-8}.utf8" || missing_locales+=("$l")
done
if ((${#missing_locales[@]})); then
  sudo=()
  ((EUID == 0)) || sudo=(sudo)
  echo "Generating missing locales: ${missing_locales[*]}"
  for l in "${missing_locales[@]}"; do
    "${sudo[@]}" localedef -i "${l%.UTF-8}" -f UTF-8 "$l" ||
      echo "setup.sh: cannot generate the locale $l; the tests of it run without it" >&2
  done
fi

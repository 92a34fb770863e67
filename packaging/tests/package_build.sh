#!/usr/bin/env bash
# Builds the sources $1 in the folder $2 as the package preset does: Debian's compiler and linker
# flags (dpkg-buildflags), no tests, the usual installation folders.
set -euo pipefail
source "$(dirname "$0")/../../tests/scripts/needs.sh"
needs dpkg-buildflags:dpkg-dev
# The folders are named, so that a folder left over from the test of other folders is reset.
cmake --preset package -S "$1" -B "$2" -DCMAKE_INSTALL_PREFIX=/usr/local -DCMAKE_INSTALL_BINDIR=bin \
  -DCMAKE_INSTALL_DATADIR=share >/dev/null
cmake --build "$2"

#!/usr/bin/env bash
# Installs the build folder $1 into the staging folder $2 under the prefix /usr, as the package does.
set -euo pipefail
build=$1 stage=$2
rm -rf "$stage"
DESTDIR=$stage cmake --install "$build" --prefix /usr

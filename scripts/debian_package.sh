#!/usr/bin/env bash
# Builds the Debian source and binary packages as a packager does, in the folder given (default:
# build-debian/): the release tarball of this clone becomes the upstream tarball, the project's
# debian/ is added to its unpacked tree, dpkg-buildpackage builds both packages (and runs the
# tests, unless DEB_BUILD_OPTIONS has nocheck), and lintian checks them: any tag fails.
# Needs dpkg-dev, debhelper, lintian and the Build-Depends of debian/control.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "${1:-$root/build-debian}"
out=$(cd "${1:-$root/build-debian}" && pwd)
version=$(sed -nE 's/^project\([^)]* VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
upstream=$(cd "$root" && dpkg-parsechangelog -S Version | sed 's/-[^-]*$//')
[[ $upstream == "$version" ]] ||
  { echo "debian/changelog is for $upstream, the sources are $version" >&2; exit 1; }

rm -rf "${out:?}"/verbamesh[-_]*
tarball=$("$root/scripts/release.sh" "$version" "$out")
mv "$tarball" "$out/verbamesh_$version.orig.tar.xz"
tar -xJf "$out/verbamesh_$version.orig.tar.xz" -C "$out"
cp -R "$root/debian" "$out/verbamesh-$version/"
(cd "$out/verbamesh-$version" && dpkg-buildpackage -us -uc)
changes=$(ls "$out"/verbamesh_*.changes)
lintian --fail-on error,warning,info --display-info --info "$changes"
echo "built and checked: $changes"

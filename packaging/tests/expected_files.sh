# shellcheck shell=bash
# Files an installation holds, relative to its prefix; sourced by the packaging tests.
# Sets expected_files from the data folder given as $1 and the names in required_data.

data_dir=$1
expected_files=(
  bin/verbamesh
  bin/verbamesh-words
  lib/verbamesh/verbamesh
  share/applications/org.verbamesh.Verbamesh.desktop
  share/metainfo/org.verbamesh.Verbamesh.metainfo.xml
  share/icons/hicolor/scalable/apps/org.verbamesh.Verbamesh.svg
  share/icons/hicolor/64x64/apps/org.verbamesh.Verbamesh.png
  share/man/man6/verbamesh.6
  share/man/man1/verbamesh-words.1
  share/doc/verbamesh/LICENSE
)
# Every shipped word list, the character-set file and the guide, as data/ holds them.
shipped_data=()
for f in "$data_dir"/*.dic "$data_dir"/charset.nor "$data_dir"/readme.doc; do
  [[ -f $f ]] && shipped_data+=("${f##*/}")
done
for name in "${shipped_data[@]}"; do
  expected_files+=("share/verbamesh/$name")
done

problems=0
fail() {
  echo "FAIL: $*" >&2
  problems=$((problems + 1))
}

# The data files the package cannot do without must be among them.
for name in ${required_data-}; do
  [[ " ${shipped_data[*]} " == *" $name "* ]] || fail "data/ holds no $name"
done

# shellcheck shell=bash
# Files an installation holds, relative to its prefix; sourced by the packaging tests.
# Sets pairs (the folders of data/pairs.tsv), shipped_data (their files, as PAIR/NAME) and
# expected_files from the data folder given as $1 and the names in required_data.

data_dir=$1
problems=0
fail() {
  echo "FAIL: $*" >&2
  problems=$((problems + 1))
}

expected_files=(
  bin/verbamesh
  lib/verbamesh/verbamesh
  share/applications/org.verbamesh.Verbamesh.desktop
  share/metainfo/org.verbamesh.Verbamesh.metainfo.xml
  share/icons/hicolor/scalable/apps/org.verbamesh.Verbamesh.svg
  share/icons/hicolor/64x64/apps/org.verbamesh.Verbamesh.png
  share/man/man6/verbamesh.6.gz
  share/doc/verbamesh/copyright
  share/doc/verbamesh/changelog.gz
  share/lintian/overrides/verbamesh
  share/verbamesh/pairs.tsv
)

pairs=()
while IFS=$'\t' read -r folder _; do
  [[ -z $folder || $folder == '#'* ]] || pairs+=("$folder")
done <"$data_dir/pairs.tsv"

# Every word list, character-set file and guide of each pair's folder, as data/ holds them.
shipped_data=()
for pair in "${pairs[@]}"; do
  for f in "$data_dir/$pair"/*.dic "$data_dir/$pair"/charset.nor "$data_dir/$pair"/readme.doc; do
    [[ -f $f ]] && shipped_data+=("$pair/${f##*/}")
  done
  # The data files no pair can do without must be among them.
  for name in ${required_data-}; do
    [[ -f $data_dir/$pair/$name ]] || fail "data/$pair holds no $name"
  done
done
for name in "${shipped_data[@]}"; do
  expected_files+=("share/verbamesh/$name")
done

# shellcheck shell=bash
# Files an installation holds, relative to its prefix; sourced by the packaging tests.
# Sets pairs (the folders of data/pairs.tsv), shipped_data (their files, as PAIR/NAME),
# window_catalogues (translations/NAME.qm), expected_files and debian_files from the data folder given
# as $1, whose pair-files.txt names the files every pair's folder holds.

data_dir=$1
problems=0
fail() {
  echo "FAIL: $*" >&2
  problems=$((problems + 1))
}

expected_files=(
  bin/verbamesh
  bin/verbamesh-words
  lib/verbamesh/verbamesh
  share/applications/org.verbamesh.Verbamesh.desktop
  share/metainfo/org.verbamesh.Verbamesh.metainfo.xml
  share/icons/hicolor/scalable/apps/org.verbamesh.Verbamesh.svg
  share/icons/hicolor/64x64/apps/org.verbamesh.Verbamesh.png
  share/man/man6/verbamesh.6.gz
  share/man/man1/verbamesh-words.1.gz
  share/verbamesh/pairs.tsv
)
# What the Debian package holds besides, and a plain installation does not.
debian_files=(
  share/doc/verbamesh/copyright
  share/doc/verbamesh/changelog.gz
  share/lintian/overrides/verbamesh
)

pair_files=()
while IFS= read -r name; do
  [[ -z $name || $name == '#'* ]] || pair_files+=("$name")
done <"$data_dir/pair-files.txt"
((${#pair_files[@]})) || fail "$data_dir/pair-files.txt names no file"

pairs=()
while IFS=$'\t' read -r folder _; do
  [[ -z $folder || $folder == '#'* ]] || pairs+=("$folder")
done <"$data_dir/pairs.tsv"

# Every word list of each pair's folder and the files of pair-files.txt, as data/ holds them; those
# files no pair can do without.
shipped_data=()
for pair in "${pairs[@]}"; do
  for f in "$data_dir/$pair"/*.dic; do
    [[ -f $f ]] && shipped_data+=("$pair/${f##*/}")
  done
  for name in "${pair_files[@]}"; do
    if [[ -f $data_dir/$pair/$name ]]; then
      [[ $name == *.dic ]] || shipped_data+=("$pair/$name")
    else
      fail "data/$pair holds no $name"
    fi
  done
done
for name in "${shipped_data[@]}"; do
  expected_files+=("share/verbamesh/$name")
done

# The window's catalogues, one for each translation of translations/ beside data/.
window_catalogues=()
for ts in "$data_dir"/../translations/verbamesh_*.ts; do
  [[ -f $ts ]] && window_catalogues+=("translations/$(basename "$ts" .ts).qm")
done
((${#window_catalogues[@]})) || fail "no translation of the window beside $data_dir"
for name in "${window_catalogues[@]}"; do
  expected_files+=("share/verbamesh/$name")
  # and the manual pages in its language
  language=${name#translations/verbamesh_}
  language=${language%.qm}
  expected_files+=("share/man/$language/man6/verbamesh.6.gz" "share/man/$language/man1/verbamesh-words.1.gz")
done

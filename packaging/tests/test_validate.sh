#!/usr/bin/env bash
# The installed menu entry, metainfo and manual page pass their validators ($1: staging folder).
set -euo pipefail
root=$1/usr
problems=0

# Hints (such as the entry's two main categories, Game and Education) are advice, not faults.
desktop=$root/share/applications/org.verbamesh.Verbamesh.desktop
if out=$(desktop-file-validate "$desktop" 2>&1); then
  if grep -Eq ': (error|warning):' <<<"$out"; then echo "$out"; problems=1; fi
else
  echo "$out"; problems=1
fi
echo "desktop-file-validate: ${out:-no remark}"

# The metainfo alone, then the whole tree: the launchable entry and the icon must be found.
appstreamcli validate --no-net "$root/share/metainfo/org.verbamesh.Verbamesh.metainfo.xml" ||
  problems=1
appstreamcli validate-tree --no-net "$1" || problems=1

# The manual pages format without a single groff warning.
for page in man6/verbamesh.6 man1/verbamesh-words.1; do
  out=$(gzip -dc "$root/share/man/$page.gz" | groff -man -Tutf8 -ww -z 2>&1) || problems=1
  if [[ -n $out ]]; then echo "$out"; problems=1; fi
done

exit "$problems"

#!/usr/bin/env bash
# Runs ./test as a newcomer would on a fresh Debian 12: builds a minimal bookworm system with
# debootstrap (variant minbase, nothing else installed), puts a clean clone of this repository's
# committed sources into it, and runs ./test there as root, once on every core and once on two
# cores (cores 0 and 1), each time from a clone of its own; ./test installs whatever it needs.
# Prints how long each run took. Slow (a download of the system and of every package ./test
# needs, then two whole ./test runs), so it is no part of ./test.
# Usage: sudo scripts/fresh_system_test.sh [CHROOT_FOLDER] [MIRROR]
# Needs debootstrap and git on the host, root rights, and the network.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
chroot_dir=${1:-/var/tmp/verbamesh-bookworm}
mirror=${2:-http://deb.debian.org/debian}
((EUID == 0)) || { echo "fresh_system_test.sh: run it as root (debootstrap and chroot need it)" >&2; exit 1; }
for tool in debootstrap git chroot taskset; do
  command -v "$tool" >/dev/null || { echo "fresh_system_test.sh: $tool is not installed" >&2; exit 1; }
done

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
}
trap cleanup EXIT
mount_into() {  # mount_into TYPE-OR---bind SOURCE TARGET
  mkdir -p "$3"
  if [[ $1 == --bind ]]; then mount --bind "$2" "$3"; else mount -t "$1" "$2" "$3"; fi
  mounted+=("$3")
}

if [[ ! -x $chroot_dir/usr/bin/apt-get ]]; then
  start=$SECONDS
  debootstrap --variant=minbase bookworm "$chroot_dir" "$mirror"
  echo "debootstrap: $((SECONDS - start)) s"
fi
mount_into proc proc "$chroot_dir/proc"
mount_into sysfs sysfs "$chroot_dir/sys"
mount_into --bind /dev "$chroot_dir/dev"
mount_into devpts devpts "$chroot_dir/dev/pts"
mount_into tmpfs tmpfs "$chroot_dir/dev/shm"
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf"

results=()
for cores in all 0,1; do
  # No comma in the folder's name: the sanitizers' options, which name files in the clone, take a
  # comma for the end of a value.
  clone=/root/verbamesh-${cores//,/-}
  rm -rf "$chroot_dir$clone"
  git clone -q --no-hardlinks "$root" "$chroot_dir$clone"
  pin=()
  [[ $cores == all ]] || pin=(taskset -c "$cores")
  start=$SECONDS
  status=0
  "${pin[@]}" chroot "$chroot_dir" env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 bash -c "cd $clone && ./test" >"$chroot_dir/root/test-${cores//,/-}.log" 2>&1 || status=$?
  took=$((SECONDS - start))
  summary=$(grep -E 'tests passed|tests failed' "$chroot_dir/root/test-${cores//,/-}.log" | tr '\n' ' ')
  results+=("cores $cores ($(chroot "$chroot_dir" "${pin[@]}" nproc) of $(nproc)): exit $status in $((took / 60)) min $((took % 60)) s; $summary")
  echo "${results[-1]} (log: $chroot_dir/root/test-${cores//,/-}.log)"
done
printf '%s\n' "${results[@]}"

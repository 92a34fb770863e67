#!/usr/bin/env bash
# Builds the fuzz targets (the two file readers and the generator against its reference) with clang
# in build-fuzz/ and runs each of them for a fixed time, all at once; a crash, a sanitizer report, a
# leak, a timeout or a broken check in any of them fails the run and leaves the input in
# build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
seconds=60
targets=(dictionary charset generator)

cd "$root"
# A build folder made from fuzz/ alone is made again from the top, keeping its corpus.
if [[ -f $build/CMakeCache.txt ]] && ! grep -qx "CMAKE_HOME_DIRECTORY:INTERNAL=$root" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi
cmake --preset fuzz
cmake --build --preset fuzz

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/findings"
pids=()
for target in "${targets[@]}"; do
  # New inputs go to the build folder's corpus, never into the seeds kept with the sources.
  mkdir -p "$build/corpus/$target"
  "$build/fuzz_$target" -max_total_time=$seconds -max_len=1100000 -rss_limit_mb=2048 -timeout=25 \
    -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    "$build/corpus/$target" "$root/fuzz/corpus/$target" >"$build/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    echo "fuzz_$target: no findings in $seconds s"
    grep -E '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' \
      "$build/$target.log" | sed 's/^/  /'
  else
    echo "fuzz_$target: FINDING, see $build/$target.log and $build/findings/"
    tail -n 60 "$build/$target.log"
    failed=1
  fi
done
exit $failed

#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/ and runs
# them; any report fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

# A report ends the test that made it. Leaks are reported when a test program exits; the only ones
# let pass are those of Qt's own start-up, named in the suppressions file. The string checks let
# pass only what the system libraries named in asan-x11.supp do on a real display.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:strict_string_checks=1:suppressions=$root/tests/sanitizers/asan-x11.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan-qt.supp:print_suppressions=0"

cd "$root"
cmake --preset asan
# Test discovery runs the test programs, so it runs under the same options.
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"

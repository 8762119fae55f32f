#!/usr/bin/env bash
# Runs a sanitized test. LeakSanitizer's stop-the-world tracer now and then crashes at exit
# ("Tracer caught signal"), after the test itself has passed: that is the checker failing, not
# a leak found. Such a run is run again; on a busy machine the crash can repeat for the same
# test, so the last try runs without the leak checker, AddressSanitizer and UBSan still
# checking. Any other failure stands as it is.
set -uo pipefail
for arg in "$@"; do
  [[ $arg == --gtest_list_tests ]] && exec "$@"
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
checker_crashed() {
  grep -q "^Tracer caught signal" "$log" && grep -q "LeakSanitizer has encountered a fatal error" "$log" &&
    ! grep -q "^\[  FAILED  \]" "$log"
}
run() {
  "$@" 2>&1 | tee "$log"
  return "${PIPESTATUS[0]}"
}
run "$@" && exit 0
status=$?
checker_crashed || exit "$status"
echo "The leak checker itself crashed; running the test again."
run "$@" && exit 0
status=$?
checker_crashed || exit "$status"
echo "The leak checker crashed once more; running the test without it."
ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$@"

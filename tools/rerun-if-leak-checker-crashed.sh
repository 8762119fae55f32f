#!/usr/bin/env bash
# Runs a sanitized test. LeakSanitizer's stop-the-world tracer now and then crashes at exit
# ("Tracer caught signal"), after the test itself has passed: that is the checker failing, not
# a leak found. Such a run is run again, up to three times (on a busy machine the crash can
# repeat); any other failure stands as it is.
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
for attempt in 1 2 3 4; do
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  ((status != 0)) && ((attempt < 4)) && checker_crashed || break
  echo "The leak checker itself crashed; running the test again."
done
exit "$status"

#!/usr/bin/env bash
# Runs a sanitized test. LeakSanitizer's stop-the-world tracer now and then crashes at exit
# ("Tracer caught signal"), after the test itself has passed: that is the checker failing, not
# a leak found. Such a run is run once more; any other failure stands as it is.
set -uo pipefail
for arg in "$@"; do
  [[ $arg == --gtest_list_tests ]] && exec "$@"
done
log=$(mktemp)
trap 'rm -f "$log"' EXIT
"$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
if ((status != 0)) && grep -q "^Tracer caught signal" "$log" &&
  grep -q "LeakSanitizer has encountered a fatal error" "$log" && ! grep -q "^\[  FAILED  \]" "$log"; then
  echo "The leak checker itself crashed; running the test once more."
  "$@"
  status=$?
fi
exit "$status"

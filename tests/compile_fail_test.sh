#!/usr/bin/env bash
# A declaration that must not compile, as a user meets it: the build of TARGET fails, and the first
# line of the compiler's output that holds "error:" matches PATTERN (an extended regular
# expression), so that the fault is named where a reader looks first.
#   compile_fail_test.sh BUILD_DIR TARGET PATTERN
set -uo pipefail
build=$1 target=$2 pattern=$3
output=$(cmake --build "$build" --target "$target" 2>&1)
status=$?
if [ "$status" -eq 0 ]; then
  echo "FAIL: $target compiled"
  exit 1
fi
first=$(grep -m 1 'error:' <<<"$output")
if ! grep -qE -- "$pattern" <<<"$first"; then
  printf 'FAIL: the first error of %s does not match /%s/:\n%s\n\nThe whole output:\n%s\n' \
    "$target" "$pattern" "$first" "$output"
  exit 1
fi
printf '%s\n' "$first"

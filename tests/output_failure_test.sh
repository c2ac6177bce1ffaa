#!/usr/bin/env bash
# A program whose standard output cannot be written says so in one line on standard error, naming
# itself, the stream and the system's reason, and ends with status 74: on a full device and on a
# closed stream.
# Usage: output_failure_test.sh NAME PROGRAM [WORD]...
set -u
name=$1 program=$2
shift 2
failures=0

# expect_failure HOW REASON WORD...: HOW is full or closed
expect_failure() {
  local how=$1 reason=$2 err status
  shift 2
  if [ "$how" = full ]; then
    err=$("$program" "$@" 2>&1 >/dev/full)
  else
    err=$("$program" "$@" 2>&1 >&-)
  fi
  status=$?
  local want="$name: cannot write to standard output: $reason"
  if [ "$status" -ne 74 ] || [ "$err" != "$want" ]; then
    failures=$((failures + 1))
    printf 'FAIL: %s %s with standard output %s\n  status %s (want 74)\n  stderr: %s\n  want:   %s\n' \
      "$name" "$*" "$how" "$status" "$err" "$want"
  fi
}

expect_failure full 'No space left on device' "$@"
expect_failure closed 'Bad file descriptor' "$@"

[ $failures -eq 0 ] && echo "$name $*: a failed write is told and fails"
exit $((failures > 0))

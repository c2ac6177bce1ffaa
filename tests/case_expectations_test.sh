#!/usr/bin/env bash
# Runs the program built by case_expectations.cpp: ignored cases are skipped with their reason,
# a case expected to fail passes only when it fails (with the given text, when there is one), and a
# list check fails on a list of the right length with other items.
# Usage: case_expectations_test.sh path/to/case_expectations
set -u
program=$1
failures=0
output=""
status=0

run() { output=$("$program" "$@" 2>&1); status=$?; }
fail() {
  failures=$((failures + 1))
  printf 'FAIL: %s\n  command: %s\n  status: %s\n--- output ---\n%s\n---\n' "$1" "$command" "$status" "$output"
}
# check STATUS TEXT... -- ARGS...: the run ends with STATUS and its output holds every TEXT.
check() {
  local want=$1 texts=()
  shift
  while [ "$1" != "--" ]; do texts+=("$1"); shift; done
  shift
  command="$*"
  run "$@"
  [ "$status" -eq "$want" ] || fail "exit status $status, not $want"
  local text
  for text in "${texts[@]}"; do
    grep -qF -- "$text" <<<"$output" || fail "the output lacks: $text"
  done
}

# Ignored: skipped with the reason, not run, and the run passes.
check 0 '[  SKIPPED ] cli_parse.parse_doctor' 'ignored on purpose: the doctor is out' \
  '[  SKIPPED ] 1 test' -- --exact parse_doctor
grep -qF 'expected Setup, got' <<<"$output" && fail "an ignored case ran"
check 0 '[  SKIPPED ] cli_parse.parse_doctor_fix' -- --exact parse_doctor_fix
grep -qF 'expected Setup, got' <<<"$output" && fail "an ignored case ran"

# Expected to fail and failing (with the text, or with any message): passes.
check 0 '[       OK ] cli_parse.parse_setup ' '[  PASSED  ] 1 test.' -- --exact parse_setup
check 0 '[       OK ] cli_parse.parse_setup_with_mode ' '[  PASSED  ] 1 test.' \
  -- --exact parse_setup_with_mode

# Expected to fail and passing: fails, and says so.
check 1 '[  FAILED  ] cli_parse.parse_send' 'the case passed, but it is expected to fail' \
  -- --exact parse_send
check 1 '[  FAILED  ] cli_parse.parse_ring' \
  'the case passed, but it is expected to fail with a message containing "got Ring"' \
  -- --exact parse_ring

# Expected to fail with a text, failing with another message: fails, and shows the message.
check 1 '[  FAILED  ] cli_parse.parse_list' \
  'the case failed as expected, but its message does not contain "no such text"' \
  'message: expected Setup, got Stop { id: None, all: true }' -- --exact parse_list

# A list of as many other items: fails, naming the field.
check 1 '[  FAILED  ] cli_parse.parse_live_context_save' 'field `summary` differs' \
  'obtained: ["a", "b"]' -- --exact parse_live_context_save

# All 43 at once: 2 skipped, 4 failed, the other 37 passed.
check 1 '[  PASSED  ] 37 tests.' '[  SKIPPED ] 2 tests' '[  FAILED  ] 4 tests' --

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "ignored cases skipped with their reason; expected failures met and missed as they should be"

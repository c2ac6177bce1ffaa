#!/usr/bin/env bash
# Runs the program built by one_failing_case.cpp and checks what it reports and how it exits.
set -u
output=$("$1" 2>&1); status=$?
fail() { printf 'FAIL: %s\n--- output ---\n%s\n' "$1" "$output"; exit 1; }
[ "$status" -eq 1 ] || fail "exit status $status, not 1, although a case failed"
grep -qF '[  PASSED  ] 42 tests.' <<<"$output" || fail "the other 42 cases did not all run and pass"
grep -qF '[  FAILED  ] cli_parse.parse_setup' <<<"$output" || fail "the failing case is not reported by name"
grep -qF 'expected Setup, got Stop { id: None, all: true }' <<<"$output" || fail "the failure message is missing"
echo "one failing case: reported, 42 others passed, exit status $status"

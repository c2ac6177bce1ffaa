#!/usr/bin/env bash
# cli_parse's own words: case names or parts of them, --exact, --list, and a choice that selects
# no case, next to GoogleTest's --gtest_filter and --gtest_list_tests; what each prints and how the
# program exits.
# Usage: cli_parse_selection_test.sh path/to/cli_parse
set -u
program=$1
failures=0
out=""
err=""
status=0

fail() {
  failures=$((failures + 1))
  printf 'FAIL: %s\n  command: cli_parse %s\n  status: %s\n--- stdout ---\n%s\n--- stderr ---\n%s\n---\n' \
    "$1" "$command" "$status" "$out" "$err"
}
run() {
  command="$*"
  local err_file
  err_file=$(mktemp)
  out=$("$program" "$@" 2>"$err_file"); status=$?
  err=$(cat "$err_file"); rm -f "$err_file"
}
want_status() { [ "$status" -eq "$1" ] || fail "exit status $status, not $1"; }
want_out() { grep -qF -- "$1" <<<"$out" || fail "stdout lacks: $1"; }
want_err() { grep -qF -- "$1" <<<"$err" || fail "stderr lacks: $1"; }
# The cases that ran and passed, one full name a line, in the order they ran.
passed() { sed -n 's/^\[       OK \] \([^ ]*\) .*/\1/p' <<<"$out"; }
want_ran() {
  local expected=""
  [ "$#" -eq 0 ] || expected=$(printf 'cli_parse.%s\n' "$@")
  [ "$(passed)" = "$expected" ] || fail "the cases that ran and passed are not: $*"
}

live_cases=(parse_live_amend_signoff parse_live_clear_psyche parse_live_commune
  parse_live_commune_no_id parse_live_context_save parse_live_list parse_live_list_psyches
  parse_live_psyche_download parse_live_pulse_wait parse_live_revive parse_live_revive_period
  parse_live_start parse_live_start_period parse_live_stop parse_live_stop_all)

# --- A word selects the cases whose name contains it; several select the union.
run parse_live
want_status 0; want_out '[  PASSED  ] 15 tests.'; want_ran "${live_cases[@]}"
run parse_setup parse_doctor
want_status 0; want_ran parse_doctor parse_doctor_fix parse_setup parse_setup_with_mode
run -- parse_ring
want_status 0; want_ran parse_ring parse_ring_without_from

# --- --exact: whole names.
run --exact parse_setup
want_status 0; want_ran parse_setup
run parse_live_stop parse_setup --exact
want_status 0; want_ran parse_live_stop parse_setup

# --- --list: the bare names, one a line, in registry order; nothing runs.
run --list
want_status 0
[ "$(wc -l <<<"$out")" -eq 43 ] || fail "--list does not print 43 lines"
[ "$(head -n 1 <<<"$out")" = parse_ask_alias ] || fail "--list does not begin with parse_ask_alias"
[ "$(tail -n 1 <<<"$out")" = reject_unknown_subcommand ] || fail "--list does not end with reject_unknown_subcommand"
LC_ALL=C sort -c <<<"$out" 2>/dev/null || fail "--list is not in the registry's byte order of names"
grep -qvE '^[a-z_]+$' <<<"$out" && fail "--list prints more than bare names"
[ -z "$err" ] || fail "--list writes to stderr"
all_names=$out
run --list parse_live
want_status 0
[ "$out" = "$(printf '%s\n' "${live_cases[@]}")" ] || fail "--list parse_live does not print the 15 live cases"
run --list --gtest_filter='*stop*'
want_status 0
[ "$out" = "$(printf '%s\n' parse_live_stop parse_live_stop_all parse_stop_all parse_stop_id)" ] ||
  fail "--list does not honour --gtest_filter"

# --- GoogleTest's options alongside: every case is cli_parse.NAME.
run --gtest_list_tests
want_status 0
[ "$(sed -n 's/^  //p' <<<"$out")" = "$all_names" ] || fail "--gtest_list_tests does not list the names of --list under cli_parse."
[ "$(head -n 1 <<<"$out")" = cli_parse. ] || fail "--gtest_list_tests does not name the suite cli_parse"
run --gtest_filter='*parse_setup'
want_status 0; want_ran parse_setup
run --gtest_filter=cli_parse.parse_setup
want_status 0; want_ran parse_setup
run parse_live --gtest_filter='*stop*'
want_status 0; want_ran parse_live_stop parse_live_stop_all
run --gtest_filter='*stop*-*live*'
want_status 0; want_ran parse_stop_all parse_stop_id

# --- A choice that selects no case: a message naming it on stderr, status 2, nothing run.
run parse_stup
want_status 2; want_err "no case name contains 'parse_stup'"; [ -z "$out" ] || fail "stdout is not empty"
run parse_setup parse_stup
want_status 2; want_err "no case name contains 'parse_stup'"
run --exact parse_setu
want_status 2; want_err "no case is named 'parse_setu'"
run --list nothing_like_it
want_status 2; want_err "no case name contains 'nothing_like_it'"; [ -z "$out" ] || fail "stdout is not empty"
run --gtest_filter=parse_setup
want_status 2; want_err 'no case matches --gtest_filter=parse_setup'
want_err '--gtest_filter=cli_parse.parse_setup would do'
run --gtest_filter='parse_setup.*'
want_status 2; want_err 'no case matches --gtest_filter=parse_setup.*'
run --gtest_list_tests --gtest_filter=nothing
want_status 2; want_err 'no case matches --gtest_filter=nothing'
run parse_live --gtest_filter='*setup*'
want_status 2; want_err "no case matches both the words 'parse_live' and --gtest_filter=*setup*"
GTEST_FILTER=nothing run
want_status 2; want_err 'no case matches --gtest_filter=nothing'

# --- Usage errors and help.
run --exactly parse_setup
want_status 2; want_err "unknown option '--exactly'"
run --gtest_filtr=parse_setup
want_status 2; want_err "unknown option '--gtest_filtr=parse_setup'"
run ''
want_status 2; want_err 'an empty word selects no case'
run --help
want_status 0; want_out 'Usage: cli_parse [--exact] [--list] [NAME...]'; want_out '--gtest_filter'
want_ran

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "cli_parse: words, --exact, --list, --gtest_filter and the no-match error behave"

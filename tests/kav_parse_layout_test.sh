#!/usr/bin/env bash
# kav-parse on pipes: the width and the styles it takes from COLUMNS, NO_COLOR and CLICOLOR_FORCE.
# (On a terminal: terminal_test.sh.)
# Usage: kav_parse_layout_test.sh path/to/kav-parse
set -u
kav_parse=$1
failures=0

fail() {
  failures=$((failures + 1))
  printf 'FAIL: %s\n' "$*"
}

# run VARIABLES... -- WORDS...: kav-parse with only the given variables of the layout set;
# standard output in $out, standard error in $err.
run() {
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  out=$(env -u COLUMNS -u NO_COLOR -u CLICOLOR_FORCE TERM=xterm "${settings[@]}" \
    "$kav_parse" "$@" 2>/tmp/kav_parse_layout_err.$$)
  err=$(cat /tmp/kav_parse_layout_err.$$)
  rm -f /tmp/kav_parse_layout_err.$$
}

widest() { awk '{ if (length($0) > w) w = length($0) } END { print w + 0 }' <<<"$1"; }

# COLUMNS sets the width when it is a positive number; otherwise a pipe gets 100 columns.
run -- --help
at_100=$out
[ "$(widest "$at_100")" -le 100 ] && [ "$(widest "$at_100")" -gt 80 ] ||
  fail "without COLUMNS the help is not laid out for 100 columns"
run COLUMNS=40 -- --help
[ "$(widest "$out")" -le 40 ] && [ "$(widest "$out")" -gt 30 ] ||
  fail "COLUMNS=40: the help is not laid out for 40 columns"
for columns in 0 -40 40x abc '' ' 40' 99999999999999999999999; do
  run COLUMNS="$columns" -- --help
  [ "$out" = "$at_100" ] || fail "COLUMNS='$columns' is not ignored"
done

# Errors go to standard error, laid out alike.
run COLUMNS=40 -- poll myid --timeout soon
[ -z "$out" ] && [ "$(widest "$err")" -le 40 ] && grep -qF "'soon'" <<<"$err" ||
  fail "COLUMNS=40: the error is not laid out for 40 columns on standard error"

# Styles on a pipe only when forced, and never under NO_COLOR.
styled() { [[ "$out$err" == *$'\e['* ]]; }
run -- --help
styled && fail "styles on a pipe"
run CLICOLOR_FORCE=1 -- --help
styled || fail "CLICOLOR_FORCE=1: no styles on a pipe"
run CLICOLOR_FORCE=1 -- foobar
styled || fail "CLICOLOR_FORCE=1: no styles in an error on a pipe"
run CLICOLOR_FORCE= -- --help
styled && fail "CLICOLOR_FORCE set empty forces styles"
run CLICOLOR_FORCE=1 NO_COLOR=1 -- --help
styled && fail "NO_COLOR=1 does not win over CLICOLOR_FORCE"
run CLICOLOR_FORCE=1 NO_COLOR= -- --help
styled || fail "NO_COLOR set empty turns styles off"

[ $failures -eq 0 ] && echo "kav-parse layout: width and styles as the variables say"
exit $((failures > 0))

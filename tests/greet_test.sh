#!/usr/bin/env bash
# greet, the engine's example program, as its users meet it: each command's value on standard
# output with status 0, help and the version there too, errors worded as kav's on standard error
# with status 2, and a lost standard output a failure of its own.
# Usage: greet_test.sh path/to/greet
set -u
greet=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  failures=$((failures + 1))
  printf 'FAIL: %s\n' "$*"
}

# expect STATUS STDOUT STDERR_PIECE -- WORDS...: the run ends with STATUS, prints exactly STDOUT
# and, on standard error, a text holding STDERR_PIECE (nothing at all when it is empty).
expect() {
  local want_status=$1 want_out=$2 want_err=$3 out err status
  shift 4
  out=$("$greet" "$@" 2>"$scratch/err")
  status=$?
  err=$(cat "$scratch/err")
  [ "$status" -eq "$want_status" ] || fail "greet $*: status $status, not $want_status"
  [ "$out" = "$want_out" ] || fail "greet $*: printed '$out', not '$want_out'"
  if [ -z "$want_err" ]; then
    [ -z "$err" ] || fail "greet $*: wrote on standard error: $err"
  else
    grep -qF -- "$want_err" <<<"$err" || fail "greet $*: standard error lacks '$want_err': $err"
  fi
}

expect 0 $'HELLO, Ada!\nHELLO, Ada!' '' -- hello Ada --times 2 --loud
expect 0 'Hello, Ada.' '' -- hello Ada
expect 0 '' '' -- hello Ada --times 0
expect 0 '*waves at Bob*' '' -- wave Bob
expect 0 'greet 1.0' '' -- --version
expect 2 '' "error: invalid value 'soon' for '--times <TIMES>'" -- hello Ada --times soon
expect 2 '' "error: a subcommand is required but one was not provided" --
expect 2 '' "error: unrecognized subcommand 'helo'" -- helo Ada
expect 2 '' "tip: to print the version, use 'greet --version'" -- wave Bob -V

help=$("$greet" hello --help) || fail "greet hello --help: not status 0"
grep -qF -- '--times <TIMES>  [default: 1]' <<<"$help" || fail "greet hello's help: $help"
[ "$("$greet" help hello)" = "$help" ] || fail "greet help hello is not greet hello --help"
grep -qE -- '^  wave +Wave at someone$' <<<"$("$greet" --help)" || fail "greet's help lists no wave"

[ $failures -eq 0 ] && echo "greet: as its users meet it"
exit $((failures > 0))

#!/usr/bin/env bash
# The front end: which stream each outcome goes to, and the exit status.
# Usage: kav_parse_test.sh path/to/kav-parse
set -u
kav_parse=$1
failures=0

# expect STATUS STDOUT_PATTERN STDERR_PATTERN -- WORDS...   (an empty pattern means "empty")
expect() {
  local want_status=$1 want_out=$2 want_err=$3
  shift 4
  local out err status
  out=$("$kav_parse" "$@" 2>/tmp/kav_parse_err.$$); status=$?
  err=$(cat /tmp/kav_parse_err.$$); rm -f /tmp/kav_parse_err.$$
  local ok=1
  [ "$status" -eq "$want_status" ] || ok=0
  if [ -z "$want_out" ]; then [ -z "$out" ] || ok=0; else grep -qF -- "$want_out" <<<"$out" || ok=0; fi
  if [ -z "$want_err" ]; then [ -z "$err" ] || ok=0; else grep -qF -- "$want_err" <<<"$err" || ok=0; fi
  if [ $ok -eq 0 ]; then
    failures=$((failures + 1))
    printf 'FAIL: kav %s\n  status %s (want %s)\n  stdout: %s\n  stderr: %s\n' "$*" "$status" "$want_status" "$out" "$err"
  fi
}

expect 0 'Send { target: "target", from: Some("from"), reply_to: None, deferred: true }' '' -- send target from --deferred
expect 0 'Live { command: Start { id: "waffle", period: Some(600) } }' '' -- live start waffle --period 600
expect 0 'Usage: kav poll' '' -- poll --help
expect 0 'Usage: kav live start' '' -- help live start
expect 0 'Usage: kav help [COMMAND]...' '' -- help help
expect 0 'kav 1.9.7' '' -- --version
expect 2 '' 'Usage: kav [COMMAND]' --
expect 2 '' 'Usage: kav live <COMMAND>' -- live
expect 2 '' "error: unrecognized subcommand 'foobar'" -- foobar
expect 2 '' "error: invalid value 'soon' for '--timeout <TIMEOUT>'" -- poll myid --timeout soon
expect 2 '' "error: unexpected argument 'extra' found" -- whoami extra
expect 2 '' "tip: to pass '-1' as a value, use '-- -1'" -- live commune -1
expect 0 'Live { command: Commune { self_id: Some("-1") } }' '' -- live commune -- -1

# A refused line writes nothing to standard output, so a full one changes nothing; a full standard
# output is output_failure_test.sh's.
err=$("$kav_parse" foobar 2>&1 >/dev/full); status=$?
if [ "$status" -ne 2 ] || ! grep -qxF "error: unrecognized subcommand 'foobar'" <<<"$err"; then
  failures=$((failures + 1))
  printf 'FAIL: kav foobar >/dev/full\n  status %s (want 2)\n  stderr: %s\n' "$status" "$err"
fi

[ $failures -eq 0 ] && echo "kav-parse: all outcomes as expected"
exit $((failures > 0))

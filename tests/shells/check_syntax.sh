#!/usr/bin/env bash
# Checks completion scripts, as their shell sources them, with the shell's own tools: bash's with
# shellcheck, zsh's with zsh -n, fish's with fish --no-execute. Then checks the check: a copy of
# the first script with a syntax error planted at its end (an `if` never closed) must fail it.
#   check_syntax.sh bash|zsh|fish SCRIPT...
set -uo pipefail
shell=$1
shift
case $shell in
  bash) check() { shellcheck "$1"; } ;;
  zsh) check() { zsh -n "$1"; } ;;
  fish) check() { fish --no-execute "$1"; } ;;
  *)
    echo "usage: $0 bash|zsh|fish SCRIPT..." >&2
    exit 64
    ;;
esac
failures=0
for script; do
  check "$script" || { echo "FAIL: $shell's check refuses $script"; failures=$((failures + 1)); }
done

planted=$(mktemp) || exit 1
trap 'rm -f "$planted"' EXIT
{ cat "$1"; echo 'if true; then'; } >"$planted"
if check "$planted" >/dev/null 2>&1; then
  echo "FAIL: $shell's check passes $1 with an if never closed"
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "$shell: $# scripts pass, and one with a syntax error does not"
exit $((failures > 0))

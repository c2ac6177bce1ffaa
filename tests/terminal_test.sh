#!/usr/bin/env bash
# kav-parse in a real terminal (tmux): help and errors laid out for the terminal's own width, so
# that no screen line is broken inside a word, and styled there unless NO_COLOR or TERM=dumb.
# Usage: terminal_test.sh path/to/kav-parse
set -u
kav_parse=$1
socket=kav-terminal-test-$$
scratch=$(mktemp -d)
terminal() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'terminal kill-server 2>/dev/null; rm -rf "$scratch"' EXIT
failures=0
runs=0

fail() {
  failures=$((failures + 1))
  printf 'FAIL: %s\n' "$*"
}

# on_screen WIDTH NAME ENV... -- WORDS... [| cat | >/dev/null]: runs kav-parse on a fresh
# terminal of WIDTH columns, with COLUMNS unset so that it asks the terminal; standard output and
# error go to the terminal, or one of them to a pipe or nowhere as the last argument says. Leaves
# the screen in $scratch/NAME.rows (as the terminal shows it, styles included), NAME.lines (lines
# that the terminal wrapped joined again) and NAME.text (rows without styles).
on_screen() {
  local width=$1 name=$2
  shift 2
  local settings=()
  while [ "$1" != -- ]; do settings+=("$1"); shift; done
  shift
  local redirect=
  case "${*: -1}" in '| cat' | '>/dev/null') redirect=${*: -1}; set -- "${@:1:$#-1}" ;; esac
  runs=$((runs + 1))
  local command
  command="$(printf '%q ' env -u COLUMNS -u NO_COLOR -u CLICOLOR_FORCE "${settings[@]}" \
    "$kav_parse" "$@") $redirect"
  terminal new-session -d -x "$width" -y 200 -s "run$runs" \
    "$command; tmux wait-for -S done$runs; exec sleep 600"
  terminal wait-for "done$runs"
  # Trailing empty rows are the rest of the screen.
  terminal capture-pane -p -e -t "run$runs" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$scratch/$name.rows"
  terminal capture-pane -p -J -t "run$runs" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$scratch/$name.lines"
  terminal capture-pane -p -t "run$runs" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$scratch/$name.text"
  terminal kill-session -t "run$runs"
}

words() { tr -s ' \n' '\n\n' <"$1" | sed '/^$/d'; }
widest() { awk '{ if (length($0) > w) w = length($0) } END { print w + 0 }' "$1"; }  # in bytes

# Help and an error as the terminal shows them: nothing broken by the terminal, every word there
# whole whatever the width, and the narrow screen really laid out narrower.
for words in "--help" "live --help" "poll --help" "live fork --help" "foobar" \
             "poll myid --pulse-interval -1"; do
  name=${words// /_}
  for width in 60 200; do
    # shellcheck disable=SC2086  # the words are meant to split
    on_screen "$width" "$name.$width" TERM=xterm-256color -- $words
    cmp -s "$scratch/$name.$width.text" "$scratch/$name.$width.lines" ||
      fail "kav $words at $width columns: the terminal broke a line the program wrote"
  done
  cmp -s <(words "$scratch/$name.60.text") <(words "$scratch/$name.200.text") ||
    fail "kav $words: the words at 60 columns are not those at 200"
done
[ "$(widest "$scratch/live_--help.200.text")" -gt 60 ] &&
  [ "$(wc -l <"$scratch/live_--help.60.text")" -gt "$(wc -l <"$scratch/live_--help.200.text")" ] ||
  fail "kav live --help: not laid out for the terminal's width"
grep -q $'\e\\[1;4mUsage:' "$scratch/--help.60.rows" ||
  fail "kav --help: the Usage heading is not bold and underlined on the terminal"
grep -q $'\e\\[1m--help' "$scratch/poll_--help.60.rows" ||
  fail "kav poll --help: option names are not bold on the terminal"
grep -q $'\e\\[1m\e\\[31merror:' "$scratch/foobar.60.rows" ||
  fail "kav foobar: the error label is not bold red on the terminal"
grep -q $'\e\\[33mfoobar' "$scratch/foobar.60.rows" ||
  fail "kav foobar: the echoed word is not yellow on the terminal"

# Each text is laid out for the stream it goes to: help into a pipe gets 100 columns and no
# style, which the terminal then has to break; an error still goes to the terminal.
on_screen 60 help-into-pipe TERM=xterm-256color -- --help '| cat'
cmp -s "$scratch/help-into-pipe.text" "$scratch/help-into-pipe.lines" &&
  fail "kav --help | cat: laid out for the terminal rather than for the pipe"
grep -q $'\e' "$scratch/help-into-pipe.rows" && fail "kav --help | cat: styles into a pipe"
on_screen 60 error-beside-pipe TERM=xterm-256color -- foobar '>/dev/null'
grep -q $'\e\\[1m\e\\[31merror:' "$scratch/error-beside-pipe.rows" ||
  fail "kav foobar >/dev/null: the error on the terminal is not styled"

# No style at all when asked not to, on the same terminal.
for setting in NO_COLOR=1 TERM=dumb; do
  on_screen 80 "unstyled.$setting" TERM=xterm-256color "$setting" -- poll --help
  on_screen 80 "unstyled-error.$setting" TERM=xterm-256color "$setting" -- foobar
  if grep -q $'\e' "$scratch/unstyled.$setting.rows" "$scratch/unstyled-error.$setting.rows"; then
    fail "styles on the terminal despite $setting"
  fi
  cmp -s "$scratch/unstyled.$setting.text" "$scratch/poll_--help.60.text" &&
    fail "kav poll --help at 80 columns is laid out as at 60"
done

# A terminal that nobody sized reports 0 columns: that is no width, so the default's 100 hold.
runs=$((runs + 1))
command="$(printf '%q ' env -u COLUMNS -u CLICOLOR_FORCE NO_COLOR=1 "$kav_parse" poll --help)"
terminal new-session -d -x 200 -y 200 -s "run$runs" \
  "stty cols 0 rows 0; $command; tmux wait-for -S done$runs; exec sleep 600"
terminal wait-for "done$runs"
terminal capture-pane -p -t "run$runs" | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >"$scratch/unsized.text"
terminal kill-session -t "run$runs"
cmp -s "$scratch/unsized.text" <(COLUMNS=100 "$kav_parse" poll --help) ||
  fail "kav poll --help on a terminal of 0 columns: not laid out for 100 columns"

[ $failures -eq 0 ] && echo "terminal: $runs screens as expected"
exit $((failures > 0))

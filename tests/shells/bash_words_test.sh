#!/usr/bin/env bash
# The bash driver splits a line into COMP_WORDS as bash itself does: each line below is typed into
# an interactive bash on a terminal (tmux), with bash-completion loaded, and Tab calls a completion
# function that writes the words bash gave it; the driver's words must be the same.
#   bash_words_test.sh path/to/complete.bash
set -u
driver=$1
socket=kav-bash-words-$$
scratch=$(mktemp -d)
terminal() { tmux -L "$socket" -f /dev/null "$@"; }
trap 'terminal kill-server 2>/dev/null; rm -rf "$scratch"' EXIT

# Quotes, backslashes and the characters of COMP_WORDBREAKS, alone, in runs, at the end of a line.
cat >"$scratch/lines" <<'LINES'
kav poll x '--live' --
kav 'live' 
kav "poll" x -
kav poll x --timeout\=5 -
kav poll x --timeout=5 -
kav poll x --time'out=5' -
kav poll x --time"out=5" -
kav send 'a b' "c d" e\ f -
kav a:b a\:b 'a:b' -
kav x '--ti
kav x "--ti
kav x --a="b c" -
kav x --a='b' -
kav x --message-file=b
kav a==b a=:b :x= -
kav a"b=c"d 'e'=f g\'h=i -
kav "a\"b=c" 'x\' y=z -
kav x --a=
kav x a:
kav x --a='b
kav x a\ 
kav ab'' "" -
kav  x   y  
kav --x=\"a -
kav x ''
LINES

cat >"$scratch/rc" <<RC
PS1='$ '
source /usr/share/bash-completion/bash_completion
_kav_words() {
  printf '<%s>' "\${COMP_WORDS[@]}" >>'$scratch/bash'
  echo >>'$scratch/bash'
  tmux wait-for -S typed
}
complete -F _kav_words kav
tmux wait-for -S ready
RC
terminal new-session -d -x 200 -y 50 -s words "bash --noprofile --rcfile '$scratch/rc' -i"
timeout 20 tmux -L "$socket" wait-for ready || { echo "FAIL: bash did not start"; exit 1; }
while IFS= read -r line; do
  terminal send-keys -t words -l -- "$line"
  terminal send-keys -t words Tab
  timeout 20 tmux -L "$socket" wait-for typed || { echo "FAIL: no completion for: $line"; exit 1; }
  terminal send-keys -t words C-u
done <"$scratch/lines"

bash "$driver" --words <"$scratch/lines" >"$scratch/driver"
if ! diff -u --label bash "$scratch/bash" --label driver "$scratch/driver"; then
  echo "FAIL: the driver splits lines otherwise than bash"
  exit 1
fi
echo "the driver splits $(wc -l <"$scratch/lines") lines as bash does"

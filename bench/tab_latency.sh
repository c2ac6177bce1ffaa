#!/usr/bin/env bash
# How long a Tab takes, beside the start of a program that does nothing, in one run so that the
# machine's load weighs on both alike: in bash, the completion function called with COMP_WORDS,
# COMP_CWORD, COMP_LINE and COMP_POINT set, each time alternating with x=$(/bin/true); in fish,
# `complete -C LINE` against `set x (/bin/true)`, in blocks, alternating; in zsh, a line and a
# Tab typed into an interactive zsh on a pseudo-terminal against a command line that runs
# x=$(/bin/true), each until zsh has answered. Prints the median of each, in microseconds.
#   bench/tab_latency.sh SHARE BIN [ROUNDS]
# SHARE holds the completions as installed (share/); BIN holds kav-parse, put first on PATH as
# kav-parse and as kav.
set -euo pipefail
share=$(realpath "$1") bin=$(realpath "$2") rounds=${3:-200}
here=$(dirname "$(realpath "$0")")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin"
ln -s "$bin/kav-parse" "$work/bin/kav-parse"
ln -s "$bin/kav-parse" "$work/bin/kav"
export PATH=$work/bin:$PATH HOME=$work XDG_DATA_DIRS=$share:/usr/share XDG_CONFIG_HOME=$work/config
lines=('kav poll x --' 'kav live amend-signoff me a b -')

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

for line in "${lines[@]}"; do
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$1/bash-completion/completions/kav"
    read -ra COMP_WORDS <<<"$2"
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$2 COMP_POINT=${#2}
    for ((round = 0; round < $3; round++)); do
      start=$EPOCHREALTIME
      COMPREPLY=()
      _kav kav "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
      middle=$EPOCHREALTIME
      x=$(/bin/true)
      end=$EPOCHREALTIME
      echo "tab ${start/./} ${middle/./} ${end/./}"
    done' bash "$share" "$line" "$rounds" >"$work/bash"
  tab=$(awk '{ print $3 - $2 }' "$work/bash" | median)
  true_=$(awk '{ print $4 - $3 }' "$work/bash" | median)
  printf 'bash\t%s<TAB>\t%s\t%s\n' "$line" "$tab" "$true_"

  # fish has no clock of its own: a block of Tabs and a block of starts, each one fish process,
  # timed from here, less the time of a fish that does nothing; a block holds `block` of them.
  block=50
  fish_block() {
    local start=$EPOCHREALTIME
    fish -c "$1" "$line" "$block" >/dev/null
    local end=$EPOCHREALTIME
    echo $((${end/./} - ${start/./}))
  }
  for ((round = 0; round < rounds / block + 5; round++)); do
    tabs=$(fish_block 'for round in (seq $argv[2]); complete -C $argv[1]; end')
    starts=$(fish_block 'for round in (seq $argv[2]); set x (/bin/true); end')
    idle=$(fish_block 'true')
    echo "$(((tabs - idle) / block)) $(((starts - idle) / block))"
  done >"$work/fish"
  tab=$(awk '{ print $1 }' "$work/fish" | median)
  true_=$(awk '{ print $2 }' "$work/fish" | median)
  printf 'fish\t%s<TAB>\t%s\t%s\n' "$line" "$tab" "$true_"

  zsh "$here/tab_latency.zsh" "$share/zsh/site-functions" "$line" "$((rounds / 4))" >"$work/zsh"
  tab=$(awk '$1 == "tab" { print $2 }' "$work/zsh" | median)
  true_=$(awk '$1 == "true" { print $2 }' "$work/zsh" | median)
  printf 'zsh\t%s<TAB>\t%s\t%s\n' "$line" "$tab" "$true_"
done

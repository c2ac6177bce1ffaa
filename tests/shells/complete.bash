#!/usr/bin/env bash
# Completes each line of standard input as bash does when Tab is pressed at its end: the
# completion for kav is the one bash-completion's loader finds (XDG_DATA_DIRS), called with
# COMP_WORDS, COMP_CWORD, COMP_LINE and COMP_POINT as bash sets them. Prints the words offered,
# one a line, and an empty line after each line's words.
set -f
source /usr/share/bash-completion/bash_completion
__load_completion kav || { echo 'bash-completion finds no completion for kav' >&2; exit 1; }
[[ $(complete -p kav) =~ -F\ ([^ ]+) ]] || { echo 'kav has no completion function' >&2; exit 1; }
function=${BASH_REMATCH[1]}

# Bash splits the line at blanks, and around = and : (COMP_WORDBREAKS), which become words.
split_line() {
  local word head
  COMP_WORDS=()
  for word in $1; do
    while [[ $word == *[=:]* ]]; do
      head=${word%%[=:]*}
      [[ $head ]] && COMP_WORDS+=("$head")
      COMP_WORDS+=("${word:${#head}:1}")
      word=${word:${#head}+1}
    done
    [[ $word ]] && COMP_WORDS+=("$word")
  done
  [[ $1 == *' ' ]] && COMP_WORDS+=('')
}

while IFS= read -r line; do
  split_line "$line"
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  "$function" kav "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}"
  echo
done

#!/usr/bin/env bash
# Completes each line of standard input as bash does when Tab is pressed at its end: the
# completion for the line's command is the one bash-completion's loader finds (XDG_DATA_DIRS),
# called with COMP_WORDS, COMP_CWORD, COMP_LINE and COMP_POINT as bash sets them. Prints the words
# offered, one a line, and an empty line after each line's words.
#   bash complete.bash < lines
#   bash complete.bash --words < lines   prints each line's COMP_WORDS instead, as <word><word>...
# KAV_COMP_WORDBREAKS, when set, stands for bash's COMP_WORDBREAKS, as a user may set it.
set -f
source /usr/share/bash-completion/bash_completion
[[ -v KAV_COMP_WORDBREAKS ]] && COMP_WORDBREAKS=$KAV_COMP_WORDBREAKS

# Bash splits the line as readline does: at blanks, and around the other characters of
# COMP_WORDBREAKS, a run of which is a word of its own; but not within quotes, nor at a character
# after a backslash. Quotes and backslashes stay in the words as typed.
split_line() {
  local line=$1 word='' quote='' breaking='' c i
  local breaks=${COMP_WORDBREAKS//[[:space:]\'\"]/}
  COMP_WORDS=()
  for ((i = 0; i < ${#line}; i++)); do
    c=${line:i:1}
    if [[ $quote ]]; then
      word+=$c
      if [[ $c == "$quote" ]]; then
        quote=''
      elif [[ $c == "\\" && $quote == '"' ]]; then
        word+=${line:(++i):1}
      fi
    elif [[ $c == [[:blank:]] ]]; then
      [[ $word ]] && COMP_WORDS+=("$word")
      word='' breaking=''
    elif [[ $breaks == *"$c"* ]]; then
      [[ $word && ! $breaking ]] && COMP_WORDS+=("$word") && word=''
      word+=$c breaking=1
    else
      [[ $breaking ]] && COMP_WORDS+=("$word") && word='' breaking=''
      word+=$c
      if [[ $c == "\\" ]]; then
        word+=${line:(++i):1}
      elif [[ $c == [\'\"] ]]; then
        quote=$c
      fi
    fi
  done
  COMP_WORDS+=("$word")  # the word at the cursor: empty after a blank
}

# Sets function to the completion function of the command $1, loaded when first asked for. As bash
# does, a command named by its path is completed by its own name's completion when it has none.
declare -A functions=()
find_function() {
  if [[ ! ${functions[$1]-} ]]; then
    __load_completion "$1" || { echo "bash-completion finds no completion for $1" >&2; exit 1; }
    [[ $(complete -p "$1" 2>/dev/null || complete -p "${1##*/}") =~ -F\ ([^ ]+) ]] ||
      { echo "$1 has no completion function" >&2; exit 1; }
    functions[$1]=${BASH_REMATCH[1]}
  fi
  function=${functions[$1]}
}

if [[ ${1-} == --words ]]; then
  while IFS= read -r line; do
    split_line "$line"
    printf '<%s>' "${COMP_WORDS[@]}"
    echo
  done
  exit
fi

while IFS= read -r line; do
  split_line "$line"
  find_function "${COMP_WORDS[0]}"
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE=$line
  COMP_POINT=${#line}
  COMPREPLY=()
  "$function" "${COMP_WORDS[0]}" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  ((${#COMPREPLY[@]})) && printf '%s\n' "${COMPREPLY[@]}"
  echo
done

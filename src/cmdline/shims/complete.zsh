#compdef @NAMES@
# zsh completion for @PROGRAMS@
# @NOTICE@
#
# Asks the program what may follow the words before the cursor, and shows its answer: the program
# completes its own line. The words go as the shell will pass them, one level of quoting removed
# (which expands nothing); zsh gives the word at the cursor so already. The answer's first line says what to do besides offering the words on
# the lines after it, each with a tab and its description: "words", "files", "file-values" (none
# that begins with a dash), "directories" or "nothing", then " no-space" and " prefix=TEXT" (the
# part of the word that file names follow).

_@FN@() {
  local -a answer described suffix option_words=('-?*')
  local head prefix= line word
  answer=("${(@f)$(
    CMDLINE_COMPLETE=zsh CMDLINE_COMPLETE_INDEX=$(( CURRENT - 2 )) \
      command @PROGRAM@ -- "${(@Q)words[2,CURRENT-1]}" "$PREFIX" </dev/null 2>/dev/null
    print -r -- $?
  )}")
  (( $#answer >= 2 )) && [[ $answer[-1] == 0 ]] || return 1
  head=$answer[1]
  [[ $head == *' prefix='* ]] && prefix=${head#*' prefix='}
  head=${head%%' prefix='*}
  [[ $head == *' no-space' ]] && suffix=(-S '')
  [[ -n $prefix ]] && compset -P "${(b)prefix}"
  for line in "${(@)answer[2,-2]}"; do
    word=${${line%%$'\t'*}#"$prefix"}
    described+=("${word//:/\\:}${${line#"${line%%$'\t'*}"}/$'\t'/:}")
  done
  (( $#described )) && _describe -t values value described "${suffix[@]}"
  case ${head%% *} in
    (files) _files ;;
    (file-values) _files -F option_words ;;
    (directories) _files -/ ;;
  esac
}

if [[ ${zsh_eval_context[-1]} == loadautofunc ]]; then
  _@FN@ "$@"  # autoloaded from fpath: this is the first completion
else
  compdef _@FN@ @COMMANDS@  # sourced: register
fi

# Sourced by the interactive zsh that complete.zsh drives:
#   source zsh_capture.zsh HITS SITE_FUNCTIONS DUMP
# Loads the completion system with SITE_FUNCTIONS first on fpath, runs KAV_ZSH_SETUP (zsh code: a
# user's alias, say) when it is set, writes every match it adds to HITS as word, tab and the text
# shown for it, and makes Tab complete, print <<done>> and clear the line.
PS1= PROMPT= RPROMPT=
stty columns 1000  # so that no description is cut to the width of the terminal
unset zle_bracketed_paste
__kav_hits_file=$1
fpath=($2 $fpath)
autoload -Uz compinit && compinit -u -d $3
[[ -n ${KAV_ZSH_SETUP-} ]] && eval "$KAV_ZSH_SETUP"

compadd() {
  local -i __kav_i
  local __kav_words= __kav_displays=
  for (( __kav_i = 1; __kav_i <= $#; __kav_i++ )); do
    case ${@[__kav_i]} in
      (-|--) break ;;
      (-[OAD]) builtin compadd "$@"; return ;;  # a filter, not an addition
      (-a) __kav_words=${@[__kav_i+1]} ;;
      (-d) __kav_displays=${@[__kav_i+1]} ;;
    esac
  done
  local -a __kav_added
  builtin compadd -A __kav_added "$@"
  local __kav_word __kav_shown
  for __kav_word in $__kav_added; do
    __kav_shown=
    if [[ -n $__kav_words && -n $__kav_displays ]]; then
      __kav_shown=${${(P)__kav_displays}[${${(P)__kav_words}[(ie)$__kav_word]}]}
    fi
    print -r -- "$__kav_word"$'\t'"$__kav_shown" >> $__kav_hits_file
  done
  builtin compadd "$@"
}

__kav_tab() {
  zle complete-word
  print -n '<<done>>'
  zle kill-whole-line
}
zle -N __kav_tab
bindkey '^I' __kav_tab

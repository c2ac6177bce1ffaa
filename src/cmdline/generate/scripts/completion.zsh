#compdef @COMMANDS@
# zsh completion for @PROGRAMS@
# @NOTICE@
#
# The same walk as bash's (see there), over $words up to $CURRENT.

# For each command by number (the element number less one), 0 being @PROGRAM@ itself: what its
# words are read as when not as arguments (names after help, or nothing), the words that select a
# command, each with its number, the words offered for them, each with its description, its
# options as WORD, ARGUMENT, VALUE and description, and its positionals as VALUE/REPEAT; a record
# a line, its fields apart by tabs. A VALUE is switch, request (help or version), word, path, or
# the largest number it takes.
@TABLES@
# How the parser reads a word: an option word begins with the dash and has more after it; the end
# of the options; the beginning of a long option; the value within an option word.
local dash=@DASH@ end_of_options=@END_OF_OPTIONS@ long_prefix=@LONG_PREFIX@ separator=@SEPARATOR@

local node=0 slot=1 want= rest= ended= named= word name value has_value i
local -A given
local -a slots found

_@FN@_is_option_word() {
  (( $#1 > 1 )) && [[ ${1[1]} == "$dash" ]]
}

# Sets name, has_value and value from the option word $1: "--name=value", "--name", "-x=value",
# "-xvalue" or "-x".
_@FN@_split() {
  local body
  has_value= value=
  if [[ $1 == "$long_prefix"* ]]; then
    body=${1[$#long_prefix+1,-1]}
    name=$long_prefix${body%%"$separator"*}
    if [[ $body == *"$separator"* ]]; then
      has_value=1 value=${body#*"$separator"}
    fi
  else
    name=${1[1,2]}
    body=${1[3,-1]}
    has_value=${body:+1}
    value=$body
    [[ $body == "$separator"* ]] && value=${body[2,-1]}
  fi
  return 0
}

# Sets found to the fields of an option of the current command: word, argument, value (switch,
# request, word, path or the largest number), about.
_@FN@_option() {
  local record
  for record in ${(f)cmd_options[node+1]}; do
    found=("${(@ps:\t:)record}")
    [[ $found[1] == "$1" ]] && return 0
  done
  found=()
  return 1
}

# Takes the option word $1. Fails where the parser refuses it, and for help or version, after
# which the parser reads nothing more.
_@FN@_take_option() {
  _@FN@_split "$1"
  _@FN@_option "$name" || return 1
  [[ $found[3] != request && -z ${given[$found[2]]} ]] || return 1
  given[$found[2]]=1
  if [[ $found[3] == switch ]]; then
    [[ -z $has_value ]]
  elif [[ -n $has_value ]]; then
    _@FN@_takes "$found[3]" "$value"
  else
    want=$found[3]
  fi
}

_@FN@_take_positional() {
  slots=(${=cmd_positionals[node+1]})
  (( slot <= $#slots )) || return 1
  _@FN@_takes "${slots[slot]%/*}" "$1" || return 1
  if [[ $slots[slot] == */rest ]]; then
    rest=${slots[slot]%/*}
  else
    (( slot++ ))
  fi
  return 0
}

# Follows the route of the current command named $1.
_@FN@_route() {
  local -a route
  route=(${=cmd_routes[node+1]})
  local j
  for (( j = 1; j < $#route; j += 2 )); do
    if [[ $route[j] == "$1" ]]; then
      node=$route[j+1]
      return 0
    fi
  done
  return 1
}

# Whether a value of kind $1 (word, path or the largest number) may be $2: a number is an optional
# '+' and decimal digits, as the parser reads one.
_@FN@_takes() {
  [[ $1 == (word|path) ]] && return 0
  local digits=${2#+}
  [[ $digits == <-> ]] || return 1
  while [[ $digits == 0?* ]]; do
    digits=${digits#0}
  done
  (( $#digits < $#1 )) || { (( $#digits == $#1 )) && [[ ! $digits > $1 ]] }
}

# Offers the commands of the current command, with their descriptions.
_@FN@_offer_commands() {
  local record
  local -a fields offered_commands
  for record in ${(f)cmd_offered[node+1]}; do
    fields=("${(@ps:\t:)record}")
    offered_commands+=("${fields[1]//:/\\:}${fields[2]:+:$fields[2]}")
  done
  (( $#offered_commands )) && _describe -t commands command offered_commands
}

# Offers the options of the current command that the line has not given yet: each is taken once.
# Any arguments go to _describe before its own.
_@FN@_unused_options() {
  local record
  local -a fields offered_options
  for record in ${(f)cmd_options[node+1]}; do
    fields=("${(@ps:\t:)record}")
    if [[ -z ${given[$fields[2]]} ]]; then
      offered_options+=("${fields[1]//:/\\:}${fields[4]:+:$fields[4]}")
    fi
  done
  (( $#offered_options )) && _describe "$@" -t options option offered_options
}

# The file names as a word of their own: none that the parser would read as an option.
_@FN@_files_as_values() {
  local -a option_words=("${(b)dash}?*")
  _files -F option_words
}

# Completes the value within the option word being typed, "--name=VALUE", when it is a file name.
_@FN@_value_within() {
  _@FN@_option "$name" && [[ $found[3] == path && -z ${given[$found[2]]} ]] || return 1
  compset -p $(( $#PREFIX - $#value ))
  _files
}

for (( i = 2; i < CURRENT; i++ )); do
  [[ $cmd_reads[node+1] == nothing ]] && return 1
  word=${(Q)words[i]}
  if [[ -n $want ]]; then
    # An option word is never the value owed: the parser refuses the line.
    _@FN@_is_option_word "$word" && return 1
    _@FN@_takes "$want" "$word" || return 1
    want=
  elif [[ -n $rest ]]; then
    _@FN@_takes "$rest" "$word" || return 1
  elif [[ $cmd_reads[node+1] == names ]]; then
    # Before its first name, help reads the end of its options, and its own -h, after which the
    # parser reads nothing more; any other option word is refused.
    if [[ -z $named && -z $ended && $word == "$end_of_options" ]]; then
      ended=1
    else
      [[ -z $named && -z $ended ]] && _@FN@_is_option_word "$word" && return 1
      _@FN@_route "$word" || return 1
      named=1
    fi
  elif [[ -z $ended && $word == "$end_of_options" ]]; then
    ended=1
  elif [[ -z $ended ]] && _@FN@_is_option_word "$word"; then
    _@FN@_take_option "$word" || return 1
  elif [[ -n ${cmd_routes[node+1]} ]]; then
    [[ -z $ended ]] && _@FN@_route "$word" || return 1
    slot=1
    given=()
  else
    _@FN@_take_positional "$word" || return 1
  fi
done

[[ $cmd_reads[node+1] == nothing || -n $rest ]] && return 1
if [[ -n $want ]]; then
  [[ $want == path ]] && _@FN@_files_as_values
  return
fi
if [[ $cmd_reads[node+1] == names ]]; then
  # No command is named with a dash: a dash begins one of help's own options.
  if [[ ${PREFIX[1]} != "$dash" ]]; then
    _@FN@_offer_commands
  elif [[ -z $named && -z $ended ]]; then
    _@FN@_unused_options
  fi
  return
fi
if [[ -z $ended && ${PREFIX[1]} == "$dash" ]]; then
  if _@FN@_is_option_word "$PREFIX" && _@FN@_split "$PREFIX" && [[ -n $has_value ]]; then
    _@FN@_value_within
  else
    _@FN@_unused_options
  fi
  return
fi
if [[ -n ${cmd_routes[node+1]} ]]; then
  [[ -n $ended ]] && return 1
  _@FN@_offer_commands
  return
fi
slots=(${=cmd_positionals[node+1]})
if (( slot <= $#slots )); then
  if [[ $slots[slot] == path/* && -n $ended ]]; then
    _files
  elif [[ $slots[slot] == path/* ]]; then
    _@FN@_files_as_values
  fi
  return
fi
# Nothing but an option can come: offered with no dash typed, as _arguments offers them when
# nothing else fits, whatever the prefix-needed style.
[[ -z $ended ]] && _@FN@_unused_options -O

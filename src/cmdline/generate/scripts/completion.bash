# bash completion for @PROGRAMS@
# @NOTICE@
# shellcheck shell=bash
#
# The walk (_@FN@) reads the words before the cursor as the parser reads them, one at a time, each
# as the shell will pass it (its quotes and escapes removed by bash-completion's dequote): a value
# owed to the option before it (never a dash word), the words of a started trailing list, the
# names after `help`, the end of the options, an option word (split, looked up and counted as
# given), a command name, a positional. Where the parser would refuse the line, or has met help or
# version, or a word cannot be read as one word without running anything, it returns and nothing
# is offered.
# The tables below hold the command tree; they are made once, when the script is loaded, not at
# each Tab, and are assigned rather than declared, so that they are global when bash-completion's
# loader sources the script within a function.

# For each command by number, 0 being @PROGRAM@ itself: what its words are read as when not as
# arguments (names after help, or nothing), the words that select a command as WORD:NUMBER, the
# words offered for them, its options as WORD:ARGUMENT:VALUE and its positionals as VALUE/REPEAT.
# A VALUE is switch, request (help or version), word, path, or the largest number it takes.
@TABLES@
# How the parser reads a word: an option word begins with the dash and has more after it; the end
# of the options; the beginning of a long option; the value within an option word.
_@FN@_dash=@DASH@
_@FN@_end_of_options=@END_OF_OPTIONS@
_@FN@_long_prefix=@LONG_PREFIX@
_@FN@_separator=@SEPARATOR@

_@FN@()
{
    # shellcheck disable=SC2034 # prev is _init_completion's, not used here
    local cur prev words cword
    # Words whole, as the parser gets them: not broken at = or :.
    _init_completion -n =: || return

    local node=0 slot=0 want='' rest='' ended='' named='' word name value has_value entry argument
    local -A given=()
    local -a slots passed
    _@FN@_dequote_words || return
    for word in "${passed[@]}"; do
        [[ ${_@FN@_node_reads[node]-} == nothing ]] && return
        if [[ $want ]]; then
            # An option word is never the value owed: the parser refuses the line.
            _@FN@_is_option_word "$word" && return
            _@FN@_takes "$want" "$word" || return
            want=''
        elif [[ $rest ]]; then
            _@FN@_takes "$rest" "$word" || return
        elif [[ ${_@FN@_node_reads[node]-} == names ]]; then
            # Before its first name, help reads the end of its options, and its own -h, after
            # which the parser reads nothing more; any other option word is refused.
            if [[ ! $named && ! $ended && $word == "$_@FN@_end_of_options" ]]; then
                ended=1
            else
                [[ ! $named && ! $ended ]] && _@FN@_is_option_word "$word" && return
                _@FN@_route "$word" || return
                named=1
            fi
        elif [[ ! $ended && $word == "$_@FN@_end_of_options" ]]; then
            ended=1
        elif [[ ! $ended ]] && _@FN@_is_option_word "$word"; then
            _@FN@_take_option "$word" || return
        elif [[ ${_@FN@_node_routes[node]-} ]]; then
            [[ ! $ended ]] && _@FN@_route "$word" || return
            slot=0 given=()
        else
            _@FN@_take_positional "$word" || return
        fi
    done

    [[ ${_@FN@_node_reads[node]-} == nothing || $rest ]] && return
    if [[ $want ]]; then
        [[ $want == path ]] && _@FN@_files_as_values
        return
    fi
    if [[ ${_@FN@_node_reads[node]-} == names ]]; then
        # No command is named with a dash: a dash begins one of help's own options.
        if [[ ${cur:0:1} != "$_@FN@_dash" ]]; then
            _@FN@_offer "${_@FN@_node_offered[node]-}"
        elif [[ ! $named && ! $ended ]]; then
            _@FN@_unused_options
        fi
        return
    fi
    if [[ ! $ended && ${cur:0:1} == "$_@FN@_dash" ]]; then
        if _@FN@_is_option_word "$cur" && _@FN@_split "$cur" && [[ $has_value ]]; then
            _@FN@_value_within
        else
            _@FN@_unused_options
        fi
        return
    fi
    if [[ ${_@FN@_node_routes[node]-} ]]; then
        [[ $ended ]] || _@FN@_offer "${_@FN@_node_offered[node]-}"
        return
    fi
    read -ra slots <<<"${_@FN@_node_positionals[node]-}"
    if ((slot < ${#slots[@]})); then
        if [[ ${slots[slot]} == path/* && $ended ]]; then
            _@FN@_files
        elif [[ ${slots[slot]} == path/* ]]; then
            _@FN@_files_as_values
        fi
        return
    fi
    [[ $ended ]] || _@FN@_unused_options
} &&
    complete -F _@FN@ @COMMANDS@

# Sets passed to the words before the cursor as the shell will pass them to the program. Only a
# word that holds a quote, an escape or an expansion is given to dequote, which evaluates it; all
# such words in one subshell, which is what an evaluation costs. A Tab runs nothing: a word that
# is not plainly readable fails.
_@FN@_dequote_words()
{
    passed=("${words[@]:1:cword-1}")
    local j
    local -a at=() dequoted=()
    for j in "${!passed[@]}"; do
        [[ ${passed[j]} == *[\\\'\"\$\`~*?[\{]* ]] || continue
        _@FN@_readable "${passed[j]}" || return
        at+=("$j")
    done
    ((${#at[@]})) || return 0
    mapfile -d '' -t dequoted < <(
        for j in "${at[@]}"; do
            dequote "${passed[j]}" && printf '\0' || exit
        done
    )
    ((${#dequoted[@]} == ${#at[@]})) || return
    for j in "${!at[@]}"; do
        passed[at[j]]=${dequoted[j]}
    done
}

# Whether the word $1, evaluated, runs nothing and stays one word: it is made of plain characters,
# escapes, single quotes, $'...' quotes, and double quotes that hold at most names of variables.
# No unquoted expansion (it may give no word or several), no redirection, pattern, braces,
# history or comment; a leading ~ is expanded as the shell expands it.
_@FN@_readable()
{
    local q="'" name='([A-Za-z_][A-Za-z0-9_]*|\{[A-Za-z_][A-Za-z0-9_]*\})'
    local plain='[^['"\\$q"'"$`<>!*?{}();&|[:space:]]'
    local escaped='\\.' single="${q}[^$q]*$q" ansi_c="\\\$${q}([^$q\\\\]|\\\\.)*$q"
    local double='"([^"\\$`!]|\\.|\$'"$name"')*"'
    [[ $1 != '#'* && $1 =~ ^($plain|$escaped|$single|$ansi_c|$double)*$ ]]
}

_@FN@_is_option_word()
{
    [[ ${#1} -gt 1 && ${1:0:1} == "$_@FN@_dash" ]]
}

# Sets name, has_value and value from the option word $1: "--name=value", "--name", "-x=value",
# "-xvalue" or "-x".
_@FN@_split()
{
    local body
    has_value='' value=''
    if [[ $1 == "$_@FN@_long_prefix"* ]]; then
        body=${1:${#_@FN@_long_prefix}}
        name=$_@FN@_long_prefix${body%%"$_@FN@_separator"*}
        [[ $body == *"$_@FN@_separator"* ]] && has_value=1 value=${body#*"$_@FN@_separator"}
    else
        name=${1:0:2}
        body=${1:2}
        has_value=${body:+1}
        value=$body
        [[ $body == "$_@FN@_separator"* ]] && value=${body:1}
    fi
    return 0
}

# Sets argument and entry (switch, request, word, path or the largest number) for an option of
# the current command.
_@FN@_option()
{
    local option
    for option in ${_@FN@_node_options[node]-}; do
        if [[ ${option%%:*} == "$1" ]]; then
            option=${option#*:}
            argument=${option%%:*}
            option=${option#*:}
            entry=${option%%:*}
            return 0
        fi
    done
    return 1
}

# Takes the option word $1. Fails where the parser refuses it, and for help or version, after
# which the parser reads nothing more.
_@FN@_take_option()
{
    _@FN@_split "$1"
    _@FN@_option "$name" || return
    [[ $entry != request && ! ${given[$argument]-} ]] || return
    given[$argument]=1
    if [[ $entry == switch ]]; then
        [[ ! $has_value ]]
    elif [[ $has_value ]]; then
        _@FN@_takes "$entry" "$value"
    else
        want=$entry
    fi
}

_@FN@_take_positional()
{
    read -ra slots <<<"${_@FN@_node_positionals[node]-}"
    ((slot < ${#slots[@]})) || return
    _@FN@_takes "${slots[slot]%/*}" "$1" || return
    if [[ ${slots[slot]} == */rest ]]; then
        rest=${slots[slot]%/*}
    else
        slot=$((slot + 1))
    fi
}

# Follows the route of the current command named $1.
_@FN@_route()
{
    local route
    for route in ${_@FN@_node_routes[node]-}; do
        if [[ ${route%:*} == "$1" ]]; then
            node=${route##*:}
            return 0
        fi
    done
    return 1
}

# Whether a value of kind $1 (word, path or the largest number) may be $2: a number is an optional
# '+' and decimal digits, as the parser reads one.
_@FN@_takes()
{
    [[ $1 == word || $1 == path ]] && return 0
    local digits=${2#+}
    [[ $digits && -z ${digits//[0-9]/} ]] || return
    while [[ $digits == 0?* ]]; do
        digits=${digits#0}
    done
    ((${#digits} < ${#1})) || { ((${#digits} == ${#1})) && [[ ! $digits > $1 ]]; }
}

# Offers the words of $1 that begin with the word being completed.
_@FN@_offer()
{
    local word
    for word in $1; do
        [[ $word == "$cur"* ]] && COMPREPLY+=("$word")
    done
}

# The options of the current command that the line has not given yet: each is taken once.
_@FN@_unused_options()
{
    local option argument candidates=()
    for option in ${_@FN@_node_options[node]-}; do
        argument=${option#*:}
        argument=${argument%%:*}
        [[ ${given[$argument]-} ]] || candidates+=("${option%%:*}")
    done
    _@FN@_offer "${candidates[*]}"
}

_@FN@_files()
{
    _filedir
    __ltrim_colon_completions "$cur"
}

# The file names as a word of their own: none that the parser would read as an option.
_@FN@_files_as_values()
{
    _@FN@_files
    local reply kept=()
    for reply in "${COMPREPLY[@]}"; do
        _@FN@_is_option_word "$reply" || kept+=("$reply")
    done
    COMPREPLY=("${kept[@]}")
}

# Completes the value within the option word being typed, "--name=VALUE", when it is a file name.
_@FN@_value_within()
{
    _@FN@_option "$name" && [[ $entry == path && ! ${given[$argument]-} ]] || return
    local head=${cur:0:${#cur}-${#value}}
    cur=$value
    _@FN@_files
    # Where bash does not break the word before the value, each word offered carries the option.
    [[ $COMP_WORDBREAKS == *"${head: -1}"* ]] || COMPREPLY=("${COMPREPLY[@]/#/"$head"}")
}

# ex: filetype=sh

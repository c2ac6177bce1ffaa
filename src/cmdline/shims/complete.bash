# bash completion for @PROGRAMS@
# @NOTICE@
# shellcheck shell=bash
#
# Asks the program what may follow the words before the cursor, and shows its answer: the
# program completes its own line. The words go as the shell will pass them, their quotes and
# escapes removed by bash-completion's dequote; a word that cannot be read so without running
# anything stops the asking, and nothing is offered. The answer's first line says what to do
# besides offering the words on the lines after it: "words", "files", "file-values" (none that
# begins with a dash), "directories" or "nothing", then " no-space" and " prefix=TEXT" (the part
# of the word that file names follow).

_@FN@() {
    local cur words cword
    # The words whole, as the program gets them: not broken at = or :. bash's own are those words
    # where the line holds neither and the cursor is at its end, which spares the helper's walk.
    if [[ $COMP_LINE == *[=:]* || $COMP_POINT != "${#COMP_LINE}" ]]; then
        _get_comp_words_by_ref -n =: cur words cword || return
    else
        words=("${COMP_WORDS[@]}") cword=$COMP_CWORD cur=${COMP_WORDS[COMP_CWORD]}
    fi
    local -a passed=("${words[@]:1:cword-1}" "$cur") answer kept
    _@FN@_dequote_words || return
    mapfile -t answer < <(CMDLINE_COMPLETE=bash CMDLINE_COMPLETE_INDEX=$((${#passed[@]} - 1)) \
        command @PROGRAM@ -- "${passed[@]}" </dev/null 2>/dev/null)
    wait "$!" && ((${#answer[@]})) || return  # a program that failed, or is missing, offers nothing
    local head=${answer[0]%%' prefix='*} prefix='' line i
    [[ ${answer[0]} == *' prefix='* ]] && prefix=${answer[0]#*' prefix='}
    for line in "${answer[@]:1}"; do
        line=${line%%$'\t'*}
        # Escaped where the shell would read a character otherwise; an open quote needs none.
        [[ $cur == [\'\"]* || $line != *[^A-Za-z0-9_./:=,+@%-]* ]] || printf -v line %q "$line"
        COMPREPLY+=("$line")
    done
    if [[ $head == @(files|file-values|directories)* ]]; then
        cur=${cur:${#prefix}}
        if [[ $head == directories* ]]; then _filedir -d; else _filedir; fi
        # File names as a value of their own: none that the program would read as an option.
        [[ $head == file-values* ]] && for line in "${COMPREPLY[@]}"; do
            [[ $line == -?* ]] || kept+=("$line")
        done && COMPREPLY=("${kept[@]}")
        COMPREPLY=("${COMPREPLY[@]/#/"$prefix"}") cur=$prefix$cur
    fi
    [[ $head == *' no-space' ]] && compopt -o nospace
    # Each reply stands for the whole word; bash replaces only its own word, which begins after
    # the last character of cur that breaks words for it (= and :, say).
    for ((i = ${#cur} - 1; i >= 0; i--)); do
        [[ ${COMP_WORDBREAKS//[[:space:]\'\"]/} == *"${cur:i:1}"* ]] && break
    done
    ((i < 0)) || COMPREPLY=("${COMPREPLY[@]#"${cur:0:i+1}"}")
} &&
    complete -F _@FN@ @COMMANDS@

# Sets passed to the words as the program will get them. Only a word that holds a quote, an
# escape or an expansion is given to dequote, which evaluates it; all such words in one subshell,
# which is what an evaluation costs. A quote left open at the cursor is read as closed there.
_@FN@_dequote_words() {
    local j word at=() dequoted=()
    for j in "${!passed[@]}"; do
        word=${passed[j]}
        [[ $word == *[\\\'\"\$\`~*?[\{]* ]] || continue
        if ((j == ${#passed[@]} - 1)) && ! _@FN@_readable "$word"; then
            _@FN@_readable "$word'" && word+="'"
            _@FN@_readable "$word\"" && word+='"'
        fi
        _@FN@_readable "$word" || return
        passed[j]=$word at+=("$j")
    done
    ((${#at[@]})) || return 0
    mapfile -d '' -t dequoted < <(
        for j in "${at[@]}"; do dequote "${passed[j]}" && printf '\0' || exit; done)
    ((${#dequoted[@]} == ${#at[@]})) || return
    for j in "${!at[@]}"; do passed[at[j]]=${dequoted[j]}; done
}

# Whether the word $1, evaluated, runs nothing and stays one word: it is made of plain characters,
# escapes, single quotes, $'...' quotes, and double quotes that hold at most names of variables.
# No unquoted expansion (it may give no word or several), no redirection, pattern, braces,
# history or comment; a leading ~ is expanded as the shell expands it.
_@FN@_readable() {
    local q="'" name='([A-Za-z_][A-Za-z0-9_]*|\{[A-Za-z_][A-Za-z0-9_]*\})'
    local plain='[^['"\\$q"'"$`<>!*?{}();&|[:space:]]'
    local escaped='\\.' single="${q}[^$q]*$q" ansi_c="\\\$${q}([^$q\\\\]|\\\\.)*$q"
    local double='"([^"\\$`!]|\\.|\$'"$name"')*"'
    [[ $1 != '#'* && $1 =~ ^($plain|$escaped|$single|$ansi_c|$double)*$ ]]
}

# ex: filetype=sh

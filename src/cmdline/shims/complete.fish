# fish completion for @PROGRAMS@
# @NOTICE@
#
# Asks the program what may follow the tokens before the cursor, and prints its answer: the
# program completes its own line. The answer's first line says what to do besides offering the
# words on the lines after it, each with a tab and its description: "words", "files",
# "file-values" (none that begins with a dash), "directories" or "nothing", then " no-space" and
# " prefix=TEXT" (the part of the word that file names follow).
function __@FN@_complete
    command -q @PROGRAM@; or return
    # The token at the cursor as the program will get it: its quotes and escapes removed, where it
    # has any. It goes last, where the program takes the word at the cursor to be.
    set -l current (commandline -ct)
    if string match -qr -- '[\\\\\'"]' "$current"
        set -l unescaped (string unescape -- "$current"); and set current $unescaped
    end
    set -l answer (CMDLINE_COMPLETE=fish command @PROGRAM@ -- (commandline -opc)[2..-1] "$current" \
        </dev/null 2>/dev/null)
    or return
    string match -rq -- '^(?<action>[a-z-]+)( no-space)?( prefix=(?<prefix>.*))?$' "$answer[1]"
    or return
    set -q answer[2]; and printf '%s\n' $answer[2..-1]
    contains -- $action files file-values directories; or return
    set -l typed (string sub -s (math (string length -- "$prefix") + 1) -- "$current")
    for name in "$typed"*
        if test -d "$name"
            set name $name/
        else if test $action = directories
            continue
        end
        test $action = file-values; and string match -q -- '-?*' $name; and continue
        printf '%s%s\n' "$prefix" $name
    end
end

complete @COMMANDS@ -f -a '(__@FN@_complete)'

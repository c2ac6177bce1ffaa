# fish completion for @PROGRAMS@
# @NOTICE@
#
# The same walk as bash's (see there), over the tokens before the cursor. It prints the
# candidates, each with a tab and its description. A fish function sees no other function's
# variables, so each table is a function that prints its records, the helpers print what they
# find, and the rule of option words is written into them.

# For each command by number, 0 being @PROGRAM@ itself: what its words are read as when not as
# arguments (names after help, or nothing), the words that select a command, each with its number,
# the words offered for them, each with its description, its options as word, argument, value and
# description, and its positionals as VALUE/REPEAT; a record a line, its fields apart by tabs. A
# value is switch, request (help or version), word, path, or the largest number it takes.
@TABLES@
function __@FN@_is_option_word
    string match -qr -- @OPTION_WORD@ "$argv[1]"
end

# Prints the parts of the option word $argv[1], one a line: its name ("--name" or "-x"), 1 when
# the word holds a value (else an empty line), and the value.
function __@FN@_split
    set -l word $argv[1]
    set -l long @LONG_PREFIX@
    set -l name
    set -l has_value
    set -l value
    if test (string sub -l (string length -- $long) -- $word) = $long
        set -l body (string sub -s (math (string length -- $long) + 1) -- $word)
        set -l parts (string split -m 1 -- @SEPARATOR@ $body)
        set name $long$parts[1]
        if set -q parts[2]
            set has_value 1
            set value $parts[2]
        end
    else
        set name (string sub -l 2 -- $word)
        set value (string sub -s 3 -- $word)
        test -n "$value"; and set has_value 1
        set -l first (string sub -l 1 -- "$value")
        if test "$first" = @SEPARATOR@
            set value (string sub -s 2 -- $value)
        end
    end
    printf '%s\n' $name "$has_value" "$value"
end

# Prints the fields of an option of command $argv[1] named $argv[2]: word, argument, value (switch,
# request, word, path or the largest number), about.
function __@FN@_option
    set -l records (__@FN@_options $argv[1])
    set -l index (contains -i -- $argv[2] (string replace -r -- '\t.*' '' $records)); or return
    string split \t -- $records[$index]
end

# Prints the number of the command that the word $argv[1] selects among the routes $argv[2..].
function __@FN@_route
    set -l index (contains -i -- $argv[1] (string replace -r -- '\t.*' '' $argv[2..-1])); or return
    string replace -r -- '.*\t' '' $argv[(math $index + 1)]
end

# Whether a value of kind $argv[1] (word, path or the largest number) may be $argv[2]: a number
# is an optional '+' and decimal digits, as the parser reads one.
function __@FN@_takes
    contains -- $argv[1] word path; and return 0
    set -l digits (string replace -r -- '^\+' '' "$argv[2]")
    string match -qr -- '^[0-9]+$' "$digits"; or return 1
    set digits (string replace -r -- '^0+(?=.)' '' $digits)
    set -l length (string length -- $digits)
    set -l most (string length -- $argv[1])
    if test $length -ne $most
        test $length -lt $most
        return
    end
    set -l i 1
    while test $i -le $length
        set -l typed (string sub -s $i -l 1 -- $digits)
        set -l largest (string sub -s $i -l 1 -- $argv[1])
        if test $typed -ne $largest
            test $typed -lt $largest
            return
        end
        set i (math $i + 1)
    end
    return 0
end

function __@FN@_complete
    # The current command's tables are looked up when the command changes.
    set -l node 0
    set -l reads (__@FN@_reads $node)
    set -l routes (__@FN@_routes $node)
    set -l slots (__@FN@_positionals $node)
    set -l slot 1
    set -l want
    set -l rest
    set -l ended
    set -l named
    set -l given
    for word in (commandline -opc)[2..-1]
        if test "$reads" = nothing
            return
        else if test -n "$want"
            # An option word is never the value owed: the parser refuses the line.
            __@FN@_is_option_word $word; and return
            __@FN@_takes $want $word; or return
            set want
        else if test -n "$rest"
            __@FN@_takes $rest $word; or return
        else if test "$reads" = names
            # Before its first name, help reads the end of its options, and its own -h, after
            # which the parser reads nothing more; any other option word is refused.
            if test -z "$named"; and test -z "$ended"; and test "$word" = @END_OF_OPTIONS@
                set ended 1
                continue
            end
            if test -z "$named"; and test -z "$ended"; and __@FN@_is_option_word $word
                return
            end
            set node (__@FN@_route $word $routes); or return
            set reads (__@FN@_reads $node)
            set routes (__@FN@_routes $node)
            set named 1
        else if test -z "$ended"; and test "$word" = @END_OF_OPTIONS@
            set ended 1
        else if test -z "$ended"; and __@FN@_is_option_word $word
            set -l option (__@FN@_split $word)
            set -l found (__@FN@_option $node $option[1]); or return
            test "$found[3]" != request; or return
            contains -- $found[2] $given; and return
            set -a given $found[2]
            if test "$found[3]" = switch
                test -z "$option[2]"; or return
            else if test -n "$option[2]"
                __@FN@_takes $found[3] $option[3]; or return
            else
                set want $found[3]
            end
        else if set -q routes[1]
            test -z "$ended"; or return
            set node (__@FN@_route $word $routes); or return
            set reads (__@FN@_reads $node)
            set routes (__@FN@_routes $node)
            set slots (__@FN@_positionals $node)
            set slot 1
            set given
        else
            test $slot -le (count $slots); or return
            set -l kind (string replace -r -- '/.*' '' $slots[$slot])
            __@FN@_takes $kind $word; or return
            if string match -q -- '*/rest' $slots[$slot]
                set rest $kind
            else
                set slot (math $slot + 1)
            end
        end
    end

    # The word being typed as the program will get it: its quotes and escapes removed.
    set -l current (commandline -ct | string unescape; or commandline -ct)
    set -l first (string sub -l 1 -- "$current")
    if test "$reads" = nothing; or test -n "$rest"
        return
    end
    if test -n "$want"
        test "$want" = path; and __@FN@_files "$current" as-values
        return
    end
    if test "$reads" = names
        # No command is named with a dash: a dash begins one of help's own options.
        if test "$first" != @DASH@
            __@FN@_offered $node
        else if test -z "$named"; and test -z "$ended"
            __@FN@_unused_options $node $given
        end
        return
    end
    if test -z "$ended"; and test "$first" = @DASH@
        if __@FN@_is_option_word $current
            set -l option (__@FN@_split $current)
            if test -n "$option[2]"
                __@FN@_value_within $node $current $option $given
                return
            end
        end
        __@FN@_unused_options $node $given
        return
    end
    if set -q routes[1]
        test -n "$ended"; or __@FN@_offered $node
        return
    end
    if test $slot -le (count $slots)
        if string match -q -- 'path/*' $slots[$slot]
            test -n "$ended"; and __@FN@_files "$current"; or __@FN@_files "$current" as-values
        end
        return
    end
    test -n "$ended"; or __@FN@_unused_options $node $given
end

# Prints the options of command $argv[1] whose argument is not among $argv[2..]: each is taken once.
function __@FN@_unused_options
    for record in (__@FN@_options $argv[1])
        set -l fields (string split \t -- $record)
        if not contains -- $fields[2] $argv[2..-1]
            printf '%s\t%s\n' $fields[1] $fields[4]
        end
    end
end

# Prints the file names that complete the value within the option word being typed,
# "--name=VALUE", each after the option: command $argv[1], the word $argv[2], its parts
# $argv[3..5] and the arguments given $argv[6..].
function __@FN@_value_within
    set -l found (__@FN@_option $argv[1] $argv[3]); or return
    test "$found[3]" = path; or return
    contains -- $found[2] $argv[6..-1]; and return
    set -l head (string sub -l (math (string length -- $argv[2]) - (string length -- "$argv[5]")) -- $argv[2])
    for path in (__@FN@_files "$argv[5]")
        printf '%s%s\n' $head $path
    end
end

# Prints the names of the files that begin with $argv[1], a directory's with a slash; with
# $argv[2], "as-values", none that the parser would read as an option. (fish's own
# __fish_complete_path gives such a name to ls as an option.)
function __@FN@_files
    for name in "$argv[1]"*
        if test "$argv[2]" = as-values; and __@FN@_is_option_word $name
            continue
        end
        test -d "$name"; and set name $name/
        printf '%s\n' $name
    end
end

complete @COMMANDS@ -f -a '(__@FN@_complete)'

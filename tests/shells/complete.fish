# Completes each line of standard input as fish does when Tab is pressed at its end (`complete -C`),
# with fish finding the completion for kav itself (XDG_DATA_DIRS, and kav on PATH). Prints the
# words offered, each with a tab and its description, and an empty line after each line's words.
while read -l line
    complete -C "$line"
    echo
end

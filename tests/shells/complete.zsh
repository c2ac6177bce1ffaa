#!/usr/bin/env zsh
# Completes each line of standard input as zsh does when Tab is pressed at its end: types the line
# and a Tab into an interactive zsh on a pseudo-terminal, whose completion system has
# SITE_FUNCTIONS on its fpath. Prints the words offered, each with a tab and the text zsh shows
# for it, and an empty line after each line's words.
#   zsh complete.zsh SITE_FUNCTIONS < lines       (the completion dump is kept in $HOME)
# KAV_ZSH_SETUP, when set, is zsh code that the interactive zsh runs first (zsh_capture.zsh).
zmodload zsh/zpty || exit 1
hits=$(mktemp) || exit 1
zpty kavz zsh -f -i
zpty -w kavz "source ${(q)${0:A:h}}/zsh_capture.zsh ${(q)hits} ${(q)1} ${(q)HOME}/.zcompdump && print READY\$((6 * 7))"
zpty -r -m kavz out '*READY42*' || exit 1
while IFS= read -r line; do
  : >| $hits
  zpty -w -n kavz "$line"$'\t'
  zpty -r -m kavz out '*<<done>>*' || exit 1
  cat $hits
  print
done
zpty -d kavz
rm -f $hits

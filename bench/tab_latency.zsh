# The zsh half of tab_latency.sh: types LINE and a Tab, then a line that runs x=$(/bin/true), into
# an interactive zsh on a pseudo-terminal whose completion has SITE_FUNCTIONS on its fpath, ROUNDS
# times, and prints "tab MICROSECONDS" and "true MICROSECONDS" for each, until zsh has answered.
#   zsh tab_latency.zsh SITE_FUNCTIONS LINE ROUNDS
zmodload zsh/zpty zsh/datetime || exit 1
zpty bench zsh -f -i
zpty -w bench "PS1= PROMPT= RPROMPT=; unset zle_bracketed_paste; fpath=(${(q)1} \$fpath); autoload -Uz compinit && compinit -u -d ${(q)HOME}/.zcompdump"
zpty -w bench "__tab() { zle complete-word; print -n '<<done>>'; zle kill-whole-line }; zle -N __tab; bindkey '^I' __tab; print READY\$((6 * 7))"
zpty -r -m bench out '*READY42*' || exit 1
for (( round = 0; round < $3; round++ )); do
  start=$EPOCHREALTIME
  zpty -w -n bench "$2"$'\t'
  zpty -r -m bench out '*<<done>>*' || exit 1
  middle=$EPOCHREALTIME
  zpty -w bench "x=\$(/bin/true); print '<<ran>>'"
  zpty -r -m bench out '*<<ran>>*' || exit 1
  end=$EPOCHREALTIME
  print "tab $(( (middle - start) * 1e6 ))"
  print "true $(( (end - middle) * 1e6 ))"
done
zpty -d bench

#!/usr/bin/env bash
# Help and error texts as kav-parse writes them, compared byte for byte with tests/golden/; a
# difference is shown as a unified diff (escape bytes shown as \e).
#   tests/golden_test.sh KAV_PARSE DECLARED_TEXTS            compare
#   tests/golden_test.sh KAV_PARSE DECLARED_TEXTS --update   write the files anew
# The update is also the build target `update-golden`: cmake --build --preset debug --target update-golden
set -u
kav_parse=$1
declared_texts=$2
update=${3:-}
golden_dir=$(cd "$(dirname "$0")" && pwd)/golden
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# golden NAME COLUMNS STYLE -- WORDS...   (STYLE: plain, or styled to force styles on a pipe)
golden() {
  local name=$1 columns=$2 style=$3
  shift 4
  local force=()
  [ "$style" = styled ] && force=(CLICOLOR_FORCE=1)
  env -u NO_COLOR -u CLICOLOR_FORCE TERM=xterm COLUMNS="$columns" "${force[@]}" \
    "$kav_parse" "$@" >"$scratch/$name.txt" 2>&1 </dev/null
  compare "$name"
}

compare() {
  local name=$1
  if [ "$update" = --update ]; then
    cp "$scratch/$name.txt" "$golden_dir/$name.txt"
  elif ! cmp -s "$golden_dir/$name.txt" "$scratch/$name.txt"; then
    failures=$((failures + 1))
    echo "FAIL: $name differs from tests/golden/$name.txt"
    diff -u "$golden_dir/$name.txt" "$scratch/$name.txt" | sed 's/\x1b/\\e/g'
  fi
}

for width in 100 80 40; do
  golden "root.$width" "$width" plain -- --help
  golden "live.$width" "$width" plain -- live --help
  golden "poll.$width" "$width" plain -- poll --help
  golden "new-alarm.$width" "$width" plain -- new-alarm --help
  golden "live-fork.$width" "$width" plain -- live fork --help
  golden "live-pick-spec.$width" "$width" plain -- live pick-spec --help
  golden "live-signoff.$width" "$width" plain -- live signoff --help
done
# Below a quarter of the width, indentation yields to the texts.
golden poll.20 20 plain -- poll --help
golden live-signoff.30 30 plain -- live signoff --help
golden poll.styled.80 80 styled -- poll --help
golden error.styled.80 80 styled -- live s

golden error.missing-argument 100 plain -- _psyche-wrapper me
golden error.invalid-number 100 plain -- poll myid --timeout soon
golden error.unknown-command 100 plain -- foobar
golden error.unknown-command-suggestion 100 plain -- sned target
golden error.prefix-suggestions 100 plain -- live s
golden error.prefix-suggestion 100 plain -- poll myid --time 5
golden error.case-slip 100 plain -- poll myid --TIMEOUT 5
golden error.version-tip 100 plain -- poll x --version
golden error.escaped-control 100 plain -- $'\x1b]2;owned\x07'
golden error.escaped-quote 100 plain -- "it's"
golden error.missing-value.40 40 plain -- poll myid --pulse-interval -1

"$declared_texts" >"$scratch/declared-texts.txt"
compare declared-texts

if [ "$update" = --update ]; then
  echo "golden files written to $golden_dir"
  exit 0
fi
[ $failures -eq 0 ] && echo "golden: every text as recorded"
exit $((failures > 0))

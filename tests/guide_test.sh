#!/usr/bin/env bash
# docs/guide.md against what it shows. Each block of the guide follows a marker, an HTML comment
# that a reader does not see, which says where the block comes from and how it is checked:
#   <!-- whole FILE -->    the block is FILE as it is, and the guide gives its size as "`FILE`, N
#                          lines", counting the lines that are neither blank nor comments
#   <!-- from FILE -->     the block is a run of whole lines of FILE, a file that the build compiles
#   <!-- run -->           a transcript: each line "$ COMMAND" is run by bash in a scratch folder
#                          with greet first on PATH, on pipes, without COLUMNS or styles, and must
#                          be followed by what it writes to standard output and standard error
#   <!-- compile FILE -->  each line is a line of what the compiler says of FILE (compiled in the
#                          source tree, in the C locale), line and column numbers aside; with g++
#                          only, whose diagnostics the guide shows
# A block without a marker fails the check: nothing the guide shows goes unchecked.
#   guide_test.sh SOURCE_DIR GREET CXX COMPILER_ID WORK_DIR
set -uo pipefail
source_dir=$1 greet=$(realpath "$2") cxx=$3 compiler_id=$4 work=$5
guide=$source_dir/docs/guide.md
rm -rf "$work"
mkdir -p "$work/blocks" "$work/scratch"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# blocks/N holds block N; blocks/index a line "N LINE MARKER" for each, MARKER being the comment on
# the line just before the block's opening fence, or nothing.
awk -v dir="$work/blocks" '
  inside && /^```$/ { inside = 0; close(file); previous = ""; next }
  inside { print > file; next }
  /^```/ {
    inside = 1
    file = dir "/" ++count
    printf "" > file
    marker = previous ~ /^<!-- .* -->$/ ? substr(previous, 6, length(previous) - 9) : ""
    print count, NR, marker > (dir "/index")
    next
  }
  { previous = $0 }
' "$guide"
[ -s "$work/blocks/index" ] || fail "the guide has no blocks"

# Lines that are neither blank nor comments.
count_lines() {
  grep -cvE '^[[:space:]]*(//.*)?$' "$1"
}

# Whether the lines of $1 are a run of whole lines of $2.
is_run_of_lines() {
  local -a block file
  mapfile -t block <"$1"
  mapfile -t file <"$2"
  local start at
  for ((start = 0; start + ${#block[@]} <= ${#file[@]}; ++start)); do
    for ((at = 0; at < ${#block[@]}; ++at)); do
      [ "${file[start + at]}" = "${block[at]}" ] || continue 2
    done
    return 0
  done
  return 1
}

# What the "$ " lines of transcript $1 write, in the transcript's own form.
run_transcript() (
  cd "$work/scratch" || exit 1
  unset COLUMNS NO_COLOR CLICOLOR_FORCE
  PATH=$(dirname "$greet"):$PATH
  status=0
  while IFS= read -r line; do
    [[ $line == '$ '* ]] || continue
    printf '%s\n' "$line"
    (exit "$status")
    eval "${line#'$ '}" </dev/null 2>&1
    status=$?
  done <"$1"
)

# Diagnostics with their line and column numbers taken out, in the text and in the margin of the
# source lines quoted.
without_positions() {
  sed -E 's/:[0-9]+:[0-9]+:/:/g; s/:[0-9]+,$/:,/; s/^ *[0-9]+ \|/ |/'
}

while read -r number line marker; do
  block=$work/blocks/$number
  what=${marker%% *}
  file=${marker#* }
  case $what in
    whole)
      if ! diff "$source_dir/$file" "$block" >"$work/diff"; then
        fail "guide.md:$line is not $file as it is"
        cat "$work/diff"
      fi
      size=$(count_lines "$source_dir/$file")
      grep -qF "\`$file\`, $size lines" "$guide" ||
        fail "the guide does not say that \`$file\` has $size lines, as \"\`$file\`, $size lines\""
      ;;
    from)
      if [ ! -f "$source_dir/$file" ]; then
        fail "guide.md:$line names $file, which is not there"
      elif ! is_run_of_lines "$block" "$source_dir/$file"; then
        fail "guide.md:$line is not a run of lines of $file"
        cat "$block"
      fi
      ;;
    run)
      if ! run_transcript "$block" | diff "$block" - >"$work/diff"; then
        fail "guide.md:$line is not what those lines write now (< the guide, > now)"
        cat "$work/diff"
      fi
      ;;
    compile)
      if [ "$compiler_id" != GNU ]; then
        echo "skipped guide.md:$line: the guide shows what g++ says"
        continue
      fi
      (cd "$source_dir" && LC_ALL=C "$cxx" -std=c++20 -fsyntax-only -Isrc "$file") 2>&1 |
        without_positions >"$work/said"
      while IFS= read -r said; do
        grep -qxF -- "$said" "$work/said" ||
          fail "guide.md:$line: the compiler no longer says this of $file: $said"
      done < <(without_positions <"$block")
      ;;
    *)
      fail "guide.md:$line: a block without a marker that says where it comes from"
      ;;
  esac
done <"$work/blocks/index"

[ "$failures" -eq 0 ] && echo "the guide shows its files, runs and diagnostics as they are"
exit $((failures > 0))

#!/usr/bin/env bash
# tally (tally/), a program of another project, built on the engine one way, HOW:
#   find_package      against the engine installed alone in PREFIX, with CMake and with pkg-config
#   add_subdirectory  on the engine's sources in SOURCE_DIR, added to tally's build
#   fetch_content     the same, through FetchContent
# and run: its commands' outputs, its version, help and errors, and its generator's completions
# and page.
#   outside_test.sh HOW SOURCE_DIR WORK_DIR CXX FLAGS [PREFIX]
# FLAGS are passed to every compile and link: the sanitizers of the build that runs the test.
set -uo pipefail
how=$1 source=$2 work=$3 cxx=$4 flags=$5 prefix=${6:-}
tally_source=$source/tests/package/tally
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# check_tally WHERE TALLY GENERATE: the programs' runs, WHERE saying how they were built.
check_tally() {
  local where=$1 tally=$2 generate=$3 status out err
  # STATUS, then the standard output, then a piece of standard error ('' for none), then the line.
  local -a cases=(
    '0|apples +3||add apples --by 3'
    '0|apples +1||add apples'
    '0|pears +2||add -b 2 pears'
    '0|pears dropped||drop pears'
    '0|tally 0.3||--version'
    "2||error: invalid value 'many' for '--by <BY>'|add apples --by many"
    '2||error: a subcommand is required but one was not provided|'
    "2||error: unrecognized subcommand 'count'|count apples"
  )
  local entry want_status want_out want_err words
  for entry in "${cases[@]}"; do
    IFS='|' read -r want_status want_out want_err words <<<"$entry"
    # shellcheck disable=SC2086  # the line's words
    out=$("$tally" $words 2>"$work/err")
    status=$?
    err=$(cat "$work/err")
    [ "$status" -eq "$want_status" ] || fail "$where: tally $words: status $status, not $want_status"
    [ "$out" = "$want_out" ] || fail "$where: tally $words: printed '$out', not '$want_out'"
    if [ -z "$want_err" ]; then
      [ -z "$err" ] || fail "$where: tally $words: wrote on standard error: $err"
    else
      grep -qF -- "$want_err" <<<"$err" || fail "$where: tally $words: standard error lacks '$want_err': $err"
    fi
  done
  grep -qE '^  drop +Forget an item$' <<<"$("$tally" --help)" || fail "$where: tally's help lists no drop"
  # tally completes its own line, with no code of its own.
  grep -qx $'drop\tForget an item' <<<"$(CMDLINE_COMPLETE=bash "$tally" -- d)" ||
    fail "$where: tally's completion offers no drop"

  [ -n "$generate" ] || return 0
  "$generate" completion bash >"$work/tally.bash" || fail "$where: no bash completion"
  bash -n "$work/tally.bash" || fail "$where: bash does not read tally's completion"
  grep -qF 'complete -F _tally' "$work/tally.bash" || fail "$where: the script completes no tally"
  SOURCE_DATE_EPOCH=0 "$generate" man >"$work/tally.1" || fail "$where: no manual page"
  grep -q '^\.TH "\?TALLY' "$work/tally.1" || fail "$where: the page is not tally's: $(head -3 "$work/tally.1")"
  grep -qF 'Forget an item' "$work/tally.1" || fail "$where: the page does not show drop"
  echo "== $where"
}

# tally's build, as another project writes it (tally/CMakeLists.txt), the engine got HOW: from
# the install alone, or from the sources alone.
if [ "$how" = find_package ]; then
  engine=(-DCMAKE_PREFIX_PATH="$prefix")
else
  engine=(-DCMDLINE_SOURCE_DIR="$source")
fi
cmake -S "$tally_source" -B "$work/build" -G Ninja -DENGINE="$how" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" "${engine[@]}" >"$work/build.log" 2>&1 &&
  cmake --build "$work/build" >>"$work/build.log" 2>&1
built=$?
if [ "$built" -eq 0 ]; then
  check_tally "$how" "$work/build/tally" "$work/build/tally_generate"
else
  cat "$work/build.log"
  fail "tally does not build with $how"
fi

case $how in
  find_package)
    export PKG_CONFIG_PATH
    PKG_CONFIG_PATH=$(dirname "$(find "$prefix" -name cmdline.pc)")
    # shellcheck disable=SC2046,SC2086  # the flags' words
    if "$cxx" -std=c++20 $flags "$tally_source/tally.cpp" $(pkg-config --cflags --libs cmdline) \
         -o "$work/tally" 2>"$work/pc.log" &&
       "$cxx" -std=c++20 $flags -I"$tally_source" "$tally_source/tally_generate.cpp" \
         $(pkg-config --cflags --libs cmdline_generate) -o "$work/tally_generate" 2>>"$work/pc.log"; then
      check_tally pkg-config "$work/tally" "$work/tally_generate"
    else
      cat "$work/pc.log"
      fail "tally does not build with pkg-config"
    fi
    ;;
  add_subdirectory | fetch_content)
    # An engine added to another project's build is not installed with it.
    if [ "$built" -eq 0 ] && cmake --install "$work/build" --prefix "$work/install" >/dev/null; then
      installed=$(cd "$work/install" && find . -type f)
      [ "$installed" = ./bin/tally ] || fail "tally's install holds more than tally: $installed"
    else
      fail "tally does not install"
    fi
    ;;
esac

[ "$failures" -eq 0 ] && echo "tally works on the engine, by $how"
exit $((failures > 0))

#!/usr/bin/env bash
# The examples, examples/parse_line.cpp and examples/greet.cpp, built against the installed
# package as a user would build them: with CMake's find_package, and parse_line with pkg-config;
# and a generator of greet's completions and page, with find_package.
# Then every installed header is compiled on its own with the package's include path alone, the
# README is checked to show the example as it is, and the installed files are checked for paths
# into the build or source tree, which would not exist on a user's machine.
#   consumer_test.sh PREFIX SOURCE_DIR BUILD_DIR CXX WORK_DIR [FLAGS]
# FLAGS are those the libraries need at every compile and link: the sanitizers they were built with.
set -uo pipefail
prefix=$1 source=$2 build=$3 cxx=$4 work=$5 flags=${6:-}
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

version=$(sed -n 's/^project(kav_cli VERSION \([0-9.]*\).*/\1/p' "$source/CMakeLists.txt")

check_runs() {  # check_runs HOW PROGRAM
  local output
  output=$("$2") || fail "$1: parse_line exited with $?"
  grep -qxF "kav_cli $version" <<<"$output" || fail "$1: no version line in: $output"
  grep -qxF 'Send { target: "ops", from: None, reply_to: None, deferred: true }' <<<"$output" ||
    fail "$1: no rendering in: $output"
  grep -q "^error: .*'soon'" <<<"$output" || fail "$1: no error text in: $output"
  echo "== $1"
  echo "$output"
}

# find_package(kav_cli CONFIG) and kav::cli, kav::cmdline
if cmake -S "$source/examples" -B "$work/cmake" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
     -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
     >"$work/cmake.log" 2>&1 &&
   cmake --build "$work/cmake" >>"$work/cmake.log" 2>&1; then
  check_runs find_package "$work/cmake/parse_line"
  # greet, with the engine (kav::cmdline) alone: its values, its help, its errors.
  "$source/tests/greet_test.sh" "$work/cmake/greet" || fail "greet, built against the package"
  "$source/tests/output_failure_test.sh" parse_line "$work/cmake/parse_line" ||
    fail "parse_line does not fail when its output is lost"
  "$source/tests/output_failure_test.sh" greet "$work/cmake/greet" hello Ada ||
    fail "greet does not fail when its output is lost"
else
  fail "find_package build"
  cat "$work/cmake.log"
fi

# The engine's generators (kav::cmdline_generate) built against the package: greet's generator
# writes what the build's writes, from any working directory.
mkdir -p "$work/generate-src"
cat >"$work/generate-src/CMakeLists.txt" <<END
cmake_minimum_required(VERSION 3.25)
project(greet_generate LANGUAGES CXX)
find_package(kav_cli 1.9 CONFIG REQUIRED)
add_executable(greet_generate "$source/tests/greet_generate.cpp" "$source/tests/greet_program.cpp")
target_link_libraries(greet_generate PRIVATE kav::cmdline_generate)
END
if cmake -S "$work/generate-src" -B "$work/generate" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" \
     -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
     >"$work/generate.log" 2>&1 &&
   cmake --build "$work/generate" >>"$work/generate.log" 2>&1; then
  for words in "completion bash" "completion zsh" "completion fish" "man"; do
    cmp -s <(cd / && SOURCE_DATE_EPOCH=0 "$work/generate/greet_generate" $words) \
           <(SOURCE_DATE_EPOCH=0 "$build/tests/greet_generate" $words) ||
      fail "greet_generate $words, built against the package, writes another text"
  done
  echo "== greet_generate"
else
  fail "the generator's build"
  cat "$work/generate.log"
fi

# pkg-config kav_cli
pc_file=$(find "$prefix" -name kav_cli.pc)
[ -n "$pc_file" ] || fail "no kav_cli.pc installed"
export PKG_CONFIG_PATH=${pc_file%/*}
if pc_flags=$(pkg-config --cflags --libs kav_cli) &&
   "$cxx" -std=c++20 $flags "$source/examples/parse_line.cpp" $pc_flags -o "$work/parse_line" \
     2>"$work/pc.log"; then
  check_runs pkg-config "$work/parse_line"
else
  fail "pkg-config build"
  cat "$work/pc.log"
fi
[ "$(pkg-config --modversion kav_cli)" = "$version" ] || fail "pkg-config's version is not $version"

# Each installed header on its own, with nothing but the package (and the engine's, which it
# requires) on the include path: kav's as "cli/...", the engine's as "cmdline/...".
include_flags=$(pkg-config --cflags kav_cli)
while IFS= read -r header; do
  relative=${header#"$prefix/include/"}
  relative=${relative#kav/}
  printf '#include "%s"\n' "$relative" |
    "$cxx" -std=c++20 -fsyntax-only $include_flags -x c++ - 2>"$work/header.log" ||
    { fail "$relative does not compile on its own"; cat "$work/header.log"; }
done < <(find "$prefix/include" -name '*.hpp' | sort)

# The README shows the example's code as it is.
diff <(sed -n '/^## Use it from C++/,/^## /p' "$source/README.md" | sed -n '/^```cpp$/,/^```$/p' | sed '1d;$d') \
     <(sed '/^\/\//d' "$source/examples/parse_line.cpp") >"$work/readme.diff" ||
  { fail "the README's example is not examples/parse_line.cpp"; cat "$work/readme.diff"; }

# No installed text file may point into the build or source tree.
if grep -rlI -e "$build" -e "$source" "$prefix"; then
  fail "the files above name the build or source tree"
fi

"$prefix/bin/kav-parse" --version | grep -qxF "kav $version" || fail "the installed kav-parse does not run"

[ "$failures" -eq 0 ] && echo "the installed package works from outside"
exit $((failures > 0))

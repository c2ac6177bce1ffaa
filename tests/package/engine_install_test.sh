#!/usr/bin/env bash
# The engine installed alone, as -DKAV_ENGINE_ONLY=ON builds and installs it into PREFIX (emptied
# first): its libraries, headers, CMake package and pkg-config files, and nothing of kav.
#   engine_install_test.sh SOURCE_DIR BUILD_DIR PREFIX CXX [FLAGS]
# FLAGS are passed to every compile and link: the sanitizers of the build that runs the test.
set -uo pipefail
source=$1 build=$2 prefix=$3 cxx=$4 flags=${5:-}
rm -rf "$build" "$prefix"
mkdir -p "$build"
log=$build/steps.log
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

if ! { cmake -S "$source" -B "$build" -G Ninja -DKAV_ENGINE_ONLY=ON -DCMAKE_CXX_COMPILER="$cxx" \
         -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" &&
       cmake --build "$build" &&
       cmake --install "$build" --prefix "$prefix"; } >"$log" 2>&1; then
  cat "$log"
  echo "FAIL: the engine alone does not configure, build or install"
  exit 1
fi

# What an engine-only install holds: each pattern must match a file, and each file a pattern.
patterns=(
  '^include/cmdline/program\.hpp$'
  '^include/cmdline/generate/generator\.hpp$'
  '^include/cmdline/([a-z_]+/)?[a-z_]+\.hpp$'
  '^lib[a-z0-9_/-]*/libcmdline\.a$'
  '^lib[a-z0-9_/-]*/libcmdline_generate\.a$'
  '^lib[a-z0-9_/-]*/cmake/cmdline/cmdline-config\.cmake$'
  '^lib[a-z0-9_/-]*/cmake/cmdline/cmdline-(config-version|targets(-[a-z]+)?)\.cmake$'
  '^lib[a-z0-9_/-]*/pkgconfig/cmdline\.pc$'
  '^lib[a-z0-9_/-]*/pkgconfig/cmdline_generate\.pc$'
)
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
for pattern in "${patterns[@]}"; do
  grep -qE "$pattern" <<<"$installed" || fail "the install has no file like $pattern"
done
while IFS= read -r file; do
  [ -n "$file" ] || continue
  matched=false
  for pattern in "${patterns[@]}"; do
    grep -qE "$pattern" <<<"$file" && matched=true && break
  done
  $matched || fail "the engine alone installs $file"
done <<<"$installed"

# Nor does it build any of kav.
cmake --build "$build" --target kav_cli >/dev/null 2>&1 && fail "the engine alone has a kav_cli target"

# No installed text file may point into the build or source tree.
if grep -rlI -e "$build" -e "$source" "$prefix"; then
  fail "the files above name the build or source tree"
fi

[ "$failures" -eq 0 ] && echo "the engine installs alone"
exit $((failures > 0))

#!/usr/bin/env bash
# Installs the build into PREFIX, which is emptied first: what the package tests look at.
#   install.sh BUILD_DIR PREFIX
set -euo pipefail
rm -rf "$2"
cmake --install "$1" --prefix "$2" >/dev/null

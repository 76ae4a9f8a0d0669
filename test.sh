#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. The options are ctest's: try -R Tween.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh play test
cmake --preset release --log-level=WARNING
cmake --build --preset release
ctest --preset release --parallel "$(nproc)" "$@"

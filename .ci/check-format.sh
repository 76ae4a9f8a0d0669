#!/usr/bin/env bash
# Checks the formatting of the C++ sources, and the shell scripts for mistakes.
set -euo pipefail
cd "$(dirname "$0")/.."

find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -P "$(nproc)" -n 50 clang-format-19 --dry-run --Werror
find . -path ./build -prune -o -name '*.sh' -print0 | xargs -0 shellcheck .ci/run

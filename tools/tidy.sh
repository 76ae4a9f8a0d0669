#!/usr/bin/env bash
# tidy.sh [PATTERN...]: runs clang-tidy over the sources whose paths match, or over all of src/. Build first.
set -euo pipefail
cd "$(dirname "$0")/.."

run-clang-tidy-19 -quiet -p build/release "${@:-/src/}"

#!/usr/bin/env bash
# Runs the tests under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset sanitize --log-level=WARNING
cmake --build --preset sanitize
UBSAN_OPTIONS=print_stacktrace=1 ctest --preset sanitize --parallel "$(nproc)"

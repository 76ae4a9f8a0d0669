#!/usr/bin/env bash
# Runs the tests of what other threads may call under ThreadSanitizer. Their names hold "Thread".
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset threads --log-level=WARNING
cmake --build --preset threads --target runtime-tests
ctest --test-dir build/threads --tests-regex Thread --no-tests=error --output-on-failure

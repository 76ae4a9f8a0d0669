#!/usr/bin/env bash
# Runs the tests with a temporary folder of their own, and fails if they leave anything in it.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
TMPDIR=$scratch ./test.sh
if [[ -n $(ls -A "$scratch") ]]; then
    echo "The tests left these behind in the temporary folder:" >&2
    find "$scratch" -mindepth 1 -maxdepth 2 >&2
    exit 1
fi

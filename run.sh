#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. The options are the game's: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

"$root/tools/install-packages.sh" play
cmake -S "$root" --preset release --log-level=WARNING -DKELMO_TESTS=OFF >&2
cmake --build "$root/build/release" >&2
exec "$root/build/release/kelmo" "$@"

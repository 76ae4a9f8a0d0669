#!/usr/bin/env bash
# readme_shots.sh [FILE]: takes the tour of the release build and lays four of its screens side by side, for the
# README. It needs a built tree and ImageMagick.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
sheet=${1:-$root/docs/images/screens.png}
device=English720x1280

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

KELMO_SHOTS=$scratch ctest --test-dir "$root/build/release" -R "Tour\..*/$device\$" --output-on-failure >/dev/null
cd "$scratch/$device"
montage play.png museum.png grade.png visitors.png -tile 4x -geometry 360x640+8+8 -background '#fee5cd' \
    -strip -depth 8 "$sheet"

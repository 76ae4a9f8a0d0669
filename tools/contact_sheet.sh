#!/usr/bin/env bash
# contact_sheet.sh [FILE]: draws every picture, in museum order, on one sheet. It needs ImageMagick.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
sheet=${1:-$root/docs/images/pictures.png}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# draw OUTPUT COLUMNS SCALE PATTERN: the pictures whose rows in the table match the pattern.
draw() {
    local files=() name
    while read -r name; do
        files+=("$root/assets/MapImages/$name".*)
    done < <(grep -E "$4" "$root/assets/Data/MapValue.xml" | sed -E 's/.*"FN":"([^"]+)".*/\1/')
    montage "${files[@]}" -scale "$3" -tile "$2x" -geometry +6+6 -background '#fee5cd' "$1"
}

draw "$scratch/small.png" 12 600% '"SZ":"12,12"'
draw "$scratch/big.png" 4 600% '"SZ":"(24|36),'
convert "$scratch/small.png" "$scratch/big.png" -background '#fee5cd' -gravity center -append \
    -bordercolor '#fee5cd' -border 10 -strip -depth 8 "$sheet"

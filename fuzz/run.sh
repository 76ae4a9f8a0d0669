#!/usr/bin/env bash
# Usage: fuzz/run.sh [SECONDS]
# Builds the fuzz targets and runs each for so long. A target is fuzz/NAME.cpp; it starts from the inputs in
# fuzz/seeds/NAME. What it learns is kept in build/fuzz/corpus/NAME, and an input that fails in build/fuzz.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

for source in fuzz/*.cpp; do
    name=$(basename "$source" .cpp)
    corpus=("build/fuzz/corpus/$name")
    mkdir -p "${corpus[0]}"
    [[ -d fuzz/seeds/$name ]] && corpus+=("fuzz/seeds/$name")
    echo "Fuzzing $name for $seconds s"
    "build/fuzz/fuzz-$name" -max_total_time="$seconds" -timeout=10 -verbosity=0 -print_final_stats=1 \
        -artifact_prefix="build/fuzz/$name-" "${corpus[@]}"
done

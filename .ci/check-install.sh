#!/usr/bin/env bash
# check-install.sh BUILD_FOLDER: installs the game into a scratch folder and plays it from there under Xvfb.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1" --prefix "$prefix" >/dev/null
desktop-file-validate "$prefix/share/applications/kelmo.desktop"
test -s "$prefix/share/icons/hicolor/scalable/apps/kelmo.svg"

cd /
xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$here/check-window.sh" "$prefix/bin/kelmo"

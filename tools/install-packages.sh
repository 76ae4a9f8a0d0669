#!/usr/bin/env bash
# install-packages.sh PURPOSE...: installs what is missing of the packages that packages.txt lists for those purposes.
# Where there is no apt, it lists what is needed and lets the build try.
set -euo pipefail

is_installed() {
    [[ $(dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null) =~ (^|$'\n')installed ]]
}

missing=()
reasons=
while read -r purpose package reason; do
    if [[ -n $package && " $* " == *" $purpose "* ]] && ! is_installed "$package"; then
        missing+=("$package")
        reasons+=$(printf '\n  %-22s %s' "$package" "$reason")
    fi
done <"$(dirname "$0")/packages.txt"

if ((${#missing[@]} == 0)); then
    exit 0
fi
if ! command -v apt-get >/dev/null; then
    echo "Kelmo needs this system's equivalents of these Debian 12 packages:$reasons" >&2
    exit 0
fi

echo "Kelmo needs these packages, which are missing:$reasons" >&2
as_root=()
if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
        echo "Install them as root: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    echo "Installing them takes root, so this runs: sudo apt-get install ${missing[*]}" >&2
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update -qq >&2 || echo "Going on with the package lists as they are." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --yes --no-install-recommends "${missing[@]}" </dev/null >&2

#!/usr/bin/env bash
# Checks that each layer includes only those beneath it, and that only Desktop reaches the operating system.
set -euo pipefail
cd "$(dirname "$0")/../src"

declare -A may_include=(
    [Engine]='Engine'
    [Desktop]='Engine|Desktop'
    [Runtime]='Engine|Runtime'
    [Scripts]='Engine|Runtime|Scripts'
    [Scenes]='Engine|Runtime|Scripts|Scenes'
    [App]='Engine|Runtime|Scripts|Scenes|Desktop|App'
)
# Outside Desktop, an include in angle brackets is of the standard library or of one of these.
portable='[a-z_]+>|cxxabi\.h>|(fmt|glm|nlohmann|openssl|CLI)/'

status=0
for layer in */; do
    layer=${layer%/}
    allowed="\"(${may_include[$layer]:?is not a known layer})/|<($portable)"
    if [[ $layer == Desktop ]]; then
        allowed+='|<'
    fi
    if grep -rnE '^\s*#\s*include' "$layer" | grep -vE "include\s*($allowed)"; then
        echo "$layer may not include the above." >&2
        status=1
    fi
done
exit $status

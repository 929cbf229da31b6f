#!/usr/bin/env bash
# Rewrites the committed pictures of tests/golden from a build's headless host: each NAME.keys
# is run and the picture of its screen "golden" becomes NAME.png. For a change of the screens
# that is meant; look at every picture it names before committing it.
#   scripts/update-golden.sh BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: update-golden.sh BUILD}
program="$build/calvantor"
out="$build/golden-update"
rm -rf "$out"
mkdir -p "$out"
for keys in "$root"/tests/golden/*.keys; do
    name=$(basename "$keys" .keys)
    if ! "$program" --headless "$keys" --out "$out/$name" 2> "$out/$name.err"; then
        echo "$name: the run failed:" >&2
        cat "$out/$name.err" >&2
        exit 1
    fi
    if [ -s "$out/$name.err" ] || [ ! -f "$out/$name/golden.png" ]; then
        echo "$name: no screen golden:" >&2
        cat "$out/$name.err" >&2
        exit 1
    fi
    rm -f "$out/$name.err"
    picture="$root/tests/golden/$name.png"
    if cmp -s "$out/$name/golden.png" "$picture"; then
        echo "$name: unchanged"
    else
        cp "$out/$name/golden.png" "$picture"
        echo "$name: rewritten (tests/golden/$name.png)"
    fi
done

#!/usr/bin/env bash
# Builds the web version with Debian's Emscripten into OUT (default build-web):
#   OUT/site/   the page: index.html, calvantor.js, calvantor.wasm (any static server serves it)
#   OUT/node/   the headless host for node (calvantor-node.js) and the conversion probe
# Nothing is downloaded: no Emscripten ports are used.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/build-web}
jobs=${JOBS:-4}
mkdir -p "$out"
# Emscripten's JavaScript optimiser needs acorn, which Debian ships as node-acorn.
acorn=$(dpkg -L node-acorn 2>/dev/null | grep -m1 '/acorn/package.json$' || true)
if [ -z "$acorn" ]; then
    echo "build-web: node-acorn is not installed (scripts/deps-web.txt)" >&2
    exit 1
fi
export NODE_PATH="$(dirname "$(dirname "$acorn")")${NODE_PATH:+:$NODE_PATH}"
for target in page node; do
    node_option=OFF
    [ "$target" = node ] && node_option=ON
    emcmake cmake -S "$root" -B "$out/$target" -DCMAKE_BUILD_TYPE=Release -DCALVANTOR_DESKTOP=OFF \
        -DCALVANTOR_WERROR=ON -DCALVANTOR_WEB_NODE=$node_option > "$out/$target.configure.log" ||
        { cat "$out/$target.configure.log" >&2; exit 1; }
    cmake --build "$out/$target" -j "$jobs"
done
rm -rf "$out/site"
mkdir -p "$out/site"
cp "$out/page/index.html" "$out/page/calvantor.js" "$out/page/calvantor.wasm" "$out/site/"
echo "build-web: the page is in $out/site, the node build in $out/node"

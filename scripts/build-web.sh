#!/usr/bin/env bash
# Builds the web version with Debian's Emscripten into OUT (default build-web):
#   OUT/site/   the page: index.html, calvantor.js, calvantor.wasm, the web app manifest, its
#               icons and the service worker (any static server serves it)
#   OUT/node/   the headless host for node (calvantor-node.js) and the conversion probe
# The icons are the title screen as the node build draws it, scaled by the desktop's own
# tools/icon/make_icons.cpp (built here with the machine's compiler). The service worker's cache
# is named by the build id and a hash of the files it keeps, so that every build replaces the
# last. Nothing is downloaded: no Emscripten ports are used.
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
icons=$out/icons
mkdir -p "$icons"
node "$out/node/calvantor-node.js" --headless "$root/tools/icon/title.keys" --out "$icons/screen" \
    --seed 0
"${CXX:-c++}" -std=c++20 -O2 "$root/tools/icon/make_icons.cpp" -lpng -o "$icons/make_icons"
"$icons/make_icons" "$icons/screen/title.png" "$icons" 192 512

rm -rf "$out/site"
mkdir -p "$out/site"
cp "$out/page/index.html" "$out/page/calvantor.js" "$out/page/calvantor.wasm" \
    "$out/page/manifest.webmanifest" "$out/site/"
for size in 192 512; do
    cp "$icons/${size}x${size}/apps/calvantor.png" "$out/site/icon-$size.png"
done
# The build id as a cache name takes it: other characters than these become '_'.
build_id=$(sed -n 's/^#define CALVANTOR_BUILD_ID "\(.*\)"$/\1/p' "$out/page/generated/build_id.h" |
    tr -c 'A-Za-z0-9._+\n-' '_')
files_hash=$(cd "$out/site" && cat index.html calvantor.js calvantor.wasm manifest.webmanifest \
    icon-192.png icon-512.png | sha256sum | cut -c1-12)
sed "s|@CALVANTOR_SITE_BUILD@|$build_id-$files_hash|" "$out/page/service-worker.js" \
    > "$out/site/service-worker.js"
echo "build-web: the page is in $out/site, the node build in $out/node"

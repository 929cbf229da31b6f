#!/usr/bin/env bash
# The web part of make test: the conversion probe and the key scripts through the desktop build
# and the node build (output and dumps compared byte for byte), the node build's answers to its
# command line, the page's server, then the browser test in Debian's chromium, skipped with a
# message where chromium cannot be installed.
#   scripts/test-web.sh NATIVE_BUILD WEB_BUILD
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
native=${1:?usage: test-web.sh NATIVE_BUILD WEB_BUILD}
web=${2:?usage: test-web.sh NATIVE_BUILD WEB_BUILD}
status=0

echo "== web: conversions and extended arithmetic, desktop against node"
# The probe is built with the compiler of the desktop build it stands for (else CXX, else c++).
cxx=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$native/CMakeCache.txt" 2>/dev/null || true)
cxx=${cxx:-${CXX:-c++}}
echo "probe: built with $cxx"
"$cxx" -std=c++20 -O2 -I"$root/src" "$root/tests/web/probe.cpp" -o "$web/probe-native"
"$web/probe-native" > "$web/probe-native.txt"
node "$web/node/calvantor-probe.js" > "$web/probe-node.txt"
if cmp -s "$web/probe-native.txt" "$web/probe-node.txt"; then
    echo "probe: 1 passed, 0 failed ($(wc -l < "$web/probe-native.txt") lines the same)"
else
    echo "probe: the outputs differ:"
    diff "$web/probe-native.txt" "$web/probe-node.txt" | head -20
    echo "probe: 0 passed, 1 failed"
    status=1
fi

echo "== web: key scripts, desktop against node"
node "$root/tests/web/compare-dumps.js" "$native/calvantor" "$web/node/calvantor-node.js" \
    "$web/compare" "$root/tests/scenarios" "$root/tests/web/scenarios" || status=1

echo "== web: the node build's command line and the page's server"
node "$root/tests/web/node-host-test.js" "$web/node/calvantor-node.js" || status=1
node "$root/tests/web/serve-test.js" "$web/serve-test" || status=1

echo "== web: the page in chromium"
if ! bash "$root/scripts/install-deps.sh" "$root/scripts/deps-browser.txt" || \
    ! command -v chromium >/dev/null 2>&1; then
    echo "browser test SKIPPED: chromium could not be installed on this machine"
elif ! bash "$root/scripts/install-web-tools.sh" "$web/tools"; then
    echo "browser test: playwright-core could not be installed"
    status=1
else
    node "$root/tests/web/browser-test.js" "$web/site" "$native/calvantor" "$web/browser" \
        "$web/tools" "$(command -v chromium)" || status=1
fi
exit $status

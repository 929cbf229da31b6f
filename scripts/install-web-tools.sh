#!/usr/bin/env bash
# Installs the npm package playwright-core (by name and version, without any browser download)
# into DIR/node_modules for the browser test, which drives Debian's chromium with it.
set -euo pipefail
dir=${1:?usage: install-web-tools.sh DIR}
version=1.52.0
if [ -f "$dir/node_modules/playwright-core/package.json" ] &&
    grep -q "\"version\": \"$version\"" "$dir/node_modules/playwright-core/package.json"; then
    exit 0
fi
if ! command -v npm >/dev/null 2>&1; then
    echo "install-web-tools: npm is missing (it comes with node)" >&2
    exit 1
fi
mkdir -p "$dir"
PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --no-audit --no-fund --no-save --prefix "$dir" \
    "playwright-core@$version"

#!/usr/bin/env bash
# Installs what building, running and testing need and is missing: Debian
# packages first (apt-get update only when something is missing), then the
# page's npm packages when web/node_modules is missing or older than the lock.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    build-essential cmake pkg-config
    libgtk-3-dev libwebkit2gtk-4.1-dev libbrotli-dev libpng-dev libx11-dev
    nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev clang-14 libclang-rt-14-dev
    xdg-utils xvfb xdotool x11-utils openbox imagemagick fonts-dejavu-core chromium
    dbus-daemon at-spi2-core python3-pyatspi
)
# Keep a Node.js that is already there (Debian's own may be too old).
command -v node >/dev/null || packages+=(nodejs)
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

# The page's build tools need Node.js 20.19 or newer.
if ! node -e 'const [a, b] = process.versions.node.split(".").map(Number);
              process.exit(a > 20 || (a === 20 && b >= 19) ? 0 : 1)'; then
    echo "Node.js 20.19 or newer is needed to build the page; found $(node --version)." >&2
    exit 1
fi

if [ ! -f web/node_modules/.package-lock.json ] ||
    [ web/package-lock.json -nt web/node_modules/.package-lock.json ]; then
    (cd web && npm ci --no-audit --no-fund)
fi

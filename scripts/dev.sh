#!/usr/bin/env bash
# Development: Vite serves the page on 127.0.0.1:1420 while a development
# build of the application shows it; both stop together.
#
#   dev.sh DEV_EXECUTABLE
set -euo pipefail
app=$(realpath "$1")
cd "$(dirname "$0")/../web"

setsid npm run dev &
vite=$!
trap 'kill -- "-$vite" 2>/dev/null || true' EXIT INT TERM

for _ in $(seq 150); do
    (exec 3<>/dev/tcp/127.0.0.1/1420) 2>/dev/null && break
    kill -0 "$vite" 2>/dev/null || { echo "the development server did not start" >&2; exit 1; }
    sleep 0.2
done
"$app"

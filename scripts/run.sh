#!/usr/bin/env bash
# Sets up, builds and starts the viewer; arguments go to the viewer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target fileviewer
exec build/viewer/fileviewer "$@"

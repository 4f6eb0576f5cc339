#!/usr/bin/env bash
# Sets up, builds and runs every test: once as shipped, once with AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen

# The end-to-end print test prints through a CUPS scheduler to a PDF queue; it skips without one.
trap 'bash scripts/print-server.sh stop' EXIT
if ! bash scripts/print-server.sh start; then
  # CI must print end to end; elsewhere the test skips and says why.
  [ "${CI:-}" = true ] && exit 1
  echo "No print server could be started: the end-to-end print test will skip"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DVIEWER_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-asan -j "$jobs" --output-on-failure

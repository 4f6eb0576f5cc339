#!/usr/bin/env bash
# Installs everything the build, the tests and the viewer need (Debian packages).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  g++ cmake make pkg-config \
  qt6-base-dev libgl-dev libsqlite3-dev sqlite3 libgtest-dev libbenchmark-dev \
  fontconfig fonts-liberation fonts-dejavu-core fonts-wqy-microhei fonts-symbola \
  xvfb xauth \
  cups cups-ipp-utils printer-driver-cups-pdf poppler-utils >/dev/null

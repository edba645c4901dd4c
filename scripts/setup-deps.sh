#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the benchmarks need, when any is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build qt6-base-dev libqt6sql6-sqlite libgl-dev qt6-charts-dev libqt6opengl6-dev
          libbenchmark-dev libsqlite3-dev xvfb xauth qt6-svg-dev desktop-file-utils appstream dpkg-dev
          libqt6sql6-psql libpq-dev postgresql sqlite3 clang-format python3 lintian
          qt6-l10n-tools qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

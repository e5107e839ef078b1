#!/bin/bash
# Installs what is missing, builds Rochadix and starts it.
set -euo pipefail
cd "$(dirname "$0")"
. .ci/packages.sh
install_missing_packages "${BUILD_PACKAGES[@]}"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)"
cd build
exec ./rochadix

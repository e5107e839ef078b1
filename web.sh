#!/bin/bash
# Installs what is missing, builds Rochadix as a web page into build-web/ (index.html,
# rochadix.js, rochadix.wasm, rochadix.data, manifest.webmanifest, icon.svg, sw.js: a static
# site for any web server) and with --serve serves it on http://127.0.0.1:8000/.
#   ROCHADIX_WEB_DIR   where the site goes (default build-web); it holds the site's files only
#   ROCHADIX_WEB_BUILD where emcmake builds (default build-emscripten)
#   ROCHADIX_WEB_DATA  a folder that already has figuren.vga, the books and the catalogues
#                      (locale/); without it they are made by the native build in build/
set -euo pipefail
cd "$(dirname "$0")"
serve=0
for argument in "$@"; do
    case "$argument" in
        --serve) serve=1 ;;
        *) echo "usage: ./web.sh [--serve]" >&2; exit 2 ;;
    esac
done
. .ci/packages.sh
site=${ROCHADIX_WEB_DIR:-build-web}
tree=${ROCHADIX_WEB_BUILD:-build-emscripten}
jobs=${ROCHADIX_JOBS:-$(nproc)}
werror=OFF
if [ "${CI:-}" = 1 ] || [ "${CI:-}" = true ] || [ "${ROCHADIX_WERROR:-}" = 1 ]; then
    werror=ON
fi

data=${ROCHADIX_WEB_DATA:-}
if [ -z "$data" ]; then
    install_missing_packages "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
    cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build -j"$jobs" --target books piece_images catalogues
    data=$PWD/build
else
    install_missing_packages "${WEB_PACKAGES[@]}"
fi

# emcc's optimiser runs on the node on PATH, which finds Debian's acorn only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$site" "$tree"
site=$(cd "$site" && pwd)
# The build tree of earlier versions lay inside the site.
if [ -f "$site/cmake/CMakeCache.txt" ]; then
    rm -rf "$site/cmake"
fi
emcmake cmake -S . -B "$tree" -DCMAKE_BUILD_TYPE=Release -DROCHADIX_WERROR=$werror \
    -DROCHADIX_WEB_DATA="$data" -DROCHADIX_WEB_SITE="$site" >/dev/null
cmake --build "$tree" -j"$jobs"
echo "web page: $site/index.html ($(du -cb "$site" | tail -1 | cut -f1) bytes)"

if [ $serve = 1 ]; then
    echo "serving on http://127.0.0.1:8000/ (Ctrl+C ends)"
    cd "$site" && exec python3 -m http.server --bind 127.0.0.1 8000
fi

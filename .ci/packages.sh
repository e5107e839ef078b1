# Installs the Debian packages named as arguments that are not installed yet (sourced by
# play.sh, test.sh and web.sh). A second run finds everything and needs no network.
missing_packages() {
    local package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            echo "$package"
        fi
    done
}

install_missing_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}"
    local sudo=
    if [ "$(id -u)" -ne 0 ]; then
        sudo=sudo
    fi
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends \
        "${missing[@]}"
}

# Installs npm packages (name@version) into DIR/node_modules unless they are there already;
# without npm or its registry the tests that need them are skipped, not the whole run.
install_npm_packages() {
    local dir=$1 package missing=()
    shift
    for package in "$@"; do
        if [ ! -f "$dir/node_modules/${package%@*}/package.json" ]; then
            missing+=("$package")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if ! command -v npm >/dev/null 2>&1; then
        echo "npm is missing: ${missing[*]} not installed"
        return 0
    fi
    mkdir -p "$dir"
    npm install --prefix "$dir" --no-audit --no-fund --no-package-lock "${missing[@]}" ||
        echo "npm install failed: ${missing[*]} not installed"
}

# gettext: xgettext, msgcat and msgfmt make the catalogues.
BUILD_PACKAGES=(g++ make cmake pkg-config gettext libsdl2-dev libgtest-dev libpng-dev libbenchmark-dev)
# The web page (./web.sh) and its test in a real browser; the machine's npm brings the
# browser's driver (install_npm_packages).
WEB_PACKAGES=(emscripten node-acorn python3)
WEB_TEST_PACKAGES=("${WEB_PACKAGES[@]}" chromium)
WEB_TEST_NPM=(puppeteer-core@24.43.1)
# Another PGN library, whose random games the program must load (tests/compat).
COMPAT_TEST_NPM=(chess.js@1.4.0)
# googletest: the sources, built with the checked containers for the sanitizer run; parallel:
# the shards of a book run by tools/evaluate_shards.sh.
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" googletest clang clang-format libclang-rt-14-dev xvfb
    xdotool x11-apps imagemagick pgn-extract groff-base parallel "${WEB_TEST_PACKAGES[@]}")

# Installs the Debian packages named as arguments that are not installed yet (sourced by
# play.sh and test.sh). A second run finds everything and needs no network.
install_missing_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
            missing+=("$package")
        fi
    done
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

BUILD_PACKAGES=(g++ make cmake pkg-config libsdl2-dev libgtest-dev libpng-dev libbenchmark-dev)
TEST_PACKAGES=("${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev xvfb xdotool x11-apps imagemagick pgn-extract)

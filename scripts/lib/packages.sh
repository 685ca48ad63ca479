# The Debian 12 packages that each job needs, and the means to install those that are missing.
# shellcheck shell=bash disable=SC2034

BUILD_PACKAGES=(
    g++ cmake ninja-build
    libboost-dev libexpected-dev libfmt-dev libkissfft-dev libutf8proc-dev libxxhash-dev
    nlohmann-json3-dev
    libflac-dev libogg-dev
    dpf-source
    libimgui-dev libstb-dev libx11-dev libgl-dev libglx-dev fonts-inter fonts-jetbrains-mono
    libgtest-dev libgmock-dev libxtst-dev juce-modules-source-data
)
TEST_PACKAGES=(
    locales
    xvfb x11-xkb-utils libgl1-mesa-dri
)
HOST_PACKAGES=(
    ardour qtractor jackd2 sox perl
    xvfb x11-xkb-utils openbox wmctrl
    gcc libc6-dev # for the stand-in sequencer that Qtractor needs
)
FUZZ_PACKAGES=(clang libclang-rt-dev llvm)
LINT_PACKAGES=(git clang-format clang-tidy)

install_packages() {
    local package missing=() as_root=()
    for package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

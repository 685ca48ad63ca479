# Sourced by every script: strict mode, the repository as working folder, and the build step.
# shellcheck shell=bash
set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/../.."
source scripts/lib/packages.sh

# build PRESET [TARGET...]: without targets, builds everything.
build() {
    install_packages "${BUILD_PACKAGES[@]}"
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "${@:2}"}
}

#!/usr/bin/env bash
# Installs what is missing on a Debian 12 machine, builds, then optionally starts the game or runs
# every test.
#   scripts/setup.sh          install and build
#   scripts/setup.sh run      ... then start the game
#   scripts/setup.sh test     ... then check the content and run every test suite
#   scripts/setup.sh install  only install what is missing
#   scripts/setup.sh web      the browser version instead, into build-web/ (scripts/web/setup.sh)
#   scripts/setup.sh web serve  ... then serve it on 127.0.0.1
#   scripts/setup.sh web install, web deps  only install what is missing, or only that and the libraries
# Environment: BUILD_DIR (default build), BUILD_TYPE (default RelWithDebInfo), SANITIZE=1 for the
# address and undefined-behaviour sanitizers, JOBS (default: every core) for parallel builds and tests,
# DEPS_DIR (default build-deps) for SDL2 and its satellite libraries, built once from Debian source
# packages (scripts/deps.sh) and shared by every build folder.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = web ]; then
  shift
  exec scripts/web/setup.sh "$@"
fi

PACKAGES=(
  build-essential cmake ninja-build lld pkg-config ccache python3 dpkg-dev xz-utils
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev libfontconfig-dev
  libbox2d-dev libpugixml-dev nlohmann-json3-dev libsqlite3-dev libcurl4-openssl-dev libfmt-dev zlib1g-dev
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
  libgtest-dev libgmock-dev libbenchmark-dev
)

. scripts/install-missing.sh
install_missing setup "${PACKAGES[@]}"
[ "${1:-}" = install ] && exit 0

BUILD_DIR="${BUILD_DIR:-build}"
BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}"
SAN=OFF
[ "${SANITIZE:-0}" = "1" ] && SAN=ON
JOBS="${JOBS:-$(nproc)}"
DEPS="$(realpath -m "${DEPS_DIR:-build-deps}")"
DEPS="$DEPS" JOBS="$JOBS" scripts/deps.sh
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" -DMF_SANITIZE="$SAN" -DMF_DEPS_DIR="$DEPS" \
  ${CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" -j "$JOBS"

case "${1:-}" in
  run)
    shift
    exec "$BUILD_DIR/mindfold2" "$@"
    ;;
  test)
    "$BUILD_DIR/mindfold2" --check-content
    cd "$BUILD_DIR"
    ctest --output-on-failure -j "$JOBS"
    ;;
  "") ;;
  *)
    echo "setup: unknown command \"$1\" (run, test, install, web)" >&2
    exit 2
    ;;
esac

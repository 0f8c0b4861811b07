#!/usr/bin/env bash
# The browser version: installs what is missing, builds the dependencies from the machine's own
# Debian source packages into a cache, then builds the game with emscripten into build-web/.
#   scripts/web/setup.sh          (what `scripts/setup.sh web` runs) build the page
#   scripts/web/setup.sh serve    ... then serve it on 127.0.0.1 and print the address
#   scripts/web/setup.sh install  only install what is missing
#   scripts/web/setup.sh deps     only install what is missing and build the libraries
# Environment: WEB_BUILD_DIR (default build-web), WEB_DEPS_DIR to use a finished dependency cache
# elsewhere read-only (default WEB_BUILD_DIR/deps, built when missing), JOBS (default: every core),
# WEB_PORT for serve (default 8020).
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT="$PWD"

PACKAGES=(
  build-essential cmake ninja-build pkg-config ccache python3 tcl dpkg-dev xz-utils
  emscripten fonttools chromium python3-websocket
  fonts-noto-core fonts-noto-cjk fonts-noto-color-emoji
)

. scripts/install-missing.sh
install_missing web "${PACKAGES[@]}"
[ "${1:-}" = install ] && exit 0

WEB_DIR="$(realpath -m "${WEB_BUILD_DIR:-build-web}")"
JOBS="${JOBS:-$(nproc)}"
# Debian's emscripten runs its JavaScript tools under Debian's node, whose modules live here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"

if [ -n "${WEB_DEPS_DIR:-}" ]; then
  DEPS="$(realpath "$WEB_DEPS_DIR")"
  [ -f "$DEPS/.complete" ] || { echo "web: $DEPS is not a finished dependency cache" >&2; exit 1; }
  echo "web: using the dependency cache in $DEPS"
else
  DEPS="$WEB_DIR/deps"
  WEB_DIR="$WEB_DIR" DEPS="$DEPS" JOBS="$JOBS" scripts/web/deps.sh
fi
[ "${1:-}" = deps ] && exit 0

python3 scripts/web/subset_fonts.py "$WEB_DIR/fonts" "$ROOT"

# One translation unit per batch of sources and -O2: the build stays short on a small machine.
export PKG_CONFIG_LIBDIR="$DEPS/lib/pkgconfig" PKG_CONFIG_PATH=""
emcmake cmake -S . -B "$WEB_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_PREFIX_PATH="$DEPS" -DCMAKE_FIND_ROOT_PATH="$DEPS" -DMF_WEB_DEPS="$DEPS" \
  -DMF_WEB_FONTS="$WEB_DIR/fonts" -DMF_BUILD_TESTS=OFF -DMF_BUILD_BENCH=OFF ${CMAKE_ARGS:-} >/dev/null
cmake --build "$WEB_DIR" -j "$JOBS"
echo "web: built $WEB_DIR/index.html"

case "${1:-}" in
  serve)
    port="${WEB_PORT:-8020}"
    echo "web: serving at http://127.0.0.1:$port/ (Ctrl-C stops)"
    exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$WEB_DIR"
    ;;
  "") ;;
  *)
    echo "web: unknown command \"$1\" (serve, install, deps)" >&2
    exit 2
    ;;
esac

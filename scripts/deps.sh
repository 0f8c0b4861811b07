#!/usr/bin/env bash
# SDL2 and its satellite libraries for the desktop build, built as static libraries from Debian
# source packages into $DEPS (headers, libraries and pkg-config files), with only what the game
# uses: Debian's shared builds link every codec and display library they support, about a hundred
# libraries that the loader would map at every start. Here SDL opens its display and sound
# libraries itself when a window or sound device is asked for, SDL_image reads PNG with its built-in
# decoder, SDL_mixer plays WAV and opens libvorbisfile for Ogg Vorbis when it starts, and SDL_ttf
# shapes with the system's HarfBuzz.
# Each library is built once: a stamp holding its source version and recipe marks it done, so a
# second run rebuilds nothing. Called by scripts/setup.sh with DEPS and JOBS set.
set -euo pipefail
: "${DEPS:?}" "${JOBS:=4}"
SRC="$DEPS/src"
WORK="$DEPS/work"
APT="$DEPS/apt"
. "$(dirname "$0")/sources.sh"
mkdir -p "$WORK" "$DEPS/lib/pkgconfig"
export PKG_CONFIG_PATH="$DEPS/lib/pkgconfig"
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache)

# A CMake project built and installed into $DEPS.
cmake_dep() {
  local name="$1" src="$2"
  shift 2
  rm -rf "${WORK:?}/$name"
  cmake -S "$src" -B "$WORK/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release "${LAUNCHER[@]}" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DCMAKE_INSTALL_PREFIX="$DEPS" \
    -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_PREFIX_PATH="$DEPS" -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
    "$@" >"$WORK/$name.log" 2>&1 || { tail -n 40 "$WORK/$name.log"; exit 1; }
  cmake --build "$WORK/$name" -j "$JOBS" >>"$WORK/$name.log" 2>&1 &&
    cmake --install "$WORK/$name" >>"$WORK/$name.log" 2>&1 ||
    { tail -n 40 "$WORK/$name.log"; exit 1; }
  rm -rf "${WORK:?}/$name"
}

s="$(source_dir libsdl2)"
if ! built sdl2 "$s" 1; then
  cmake_dep sdl2 "$s" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=ON -DSDL_TEST=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON -DSDL_CCACHE=OFF -DSDL_RPATH=OFF
  stamp sdl2 "$s" 1
fi

SDL_ARGS=(-DSDL2_DIR="$DEPS/lib/cmake/SDL2")
s="$(source_dir libsdl2-ttf)"
if ! built sdl2_ttf "$s" 1; then
  cmake_dep sdl2_ttf "$s" "${SDL_ARGS[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
  stamp sdl2_ttf "$s" 1
fi
pc_file SDL2_ttf "$(version_of "$s")" "sdl2 freetype2 harfbuzz" "-lSDL2_ttf"

sdl2_image_png

# Ogg Vorbis through libvorbisfile, opened when the mixer starts: the built-in stb_vorbis decoder
# of this version drops the last 512 samples of a sound (more than half of a short click).
s="$(source_dir libsdl2-mixer)"
if ! built sdl2_mixer "$s" 2; then
  cmake_dep sdl2_mixer "$s" "${SDL_ARGS[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=ON -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF
  stamp sdl2_mixer "$s" 2
fi
pc_file SDL2_mixer "$(version_of "$s")" "sdl2" "-lSDL2_mixer"

touch "$DEPS/.complete"

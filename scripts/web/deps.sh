#!/usr/bin/env bash
# The browser version's libraries, built with emscripten from Debian source packages into $DEPS
# (static libraries, headers, CMake and pkg-config files). Each library is built once: a stamp
# holding its source version and recipe marks it done, so a second run rebuilds nothing.
# Called by scripts/web/setup.sh with WEB_DIR, DEPS and JOBS set.
set -euo pipefail
: "${WEB_DIR:?}" "${DEPS:?}" "${JOBS:=4}"
SRC="$WEB_DIR/src"
WORK="$WEB_DIR/deps-build"
APT="$WEB_DIR/apt"
. "$(dirname "$0")/../sources.sh"
mkdir -p "$WORK" "$DEPS/lib" "$DEPS/include"
export PKG_CONFIG_LIBDIR="$DEPS/lib/pkgconfig" PKG_CONFIG_PATH=""

# A CMake project built and installed into $DEPS.
cmake_dep() {
  local name="$1" src="$2"
  shift 2
  rm -rf "$WORK/$name"
  emcmake cmake -S "$src" -B "$WORK/$name" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$DEPS" -DCMAKE_PREFIX_PATH="$DEPS" \
    -DCMAKE_FIND_ROOT_PATH="$DEPS" -DCMAKE_POLICY_DEFAULT_CMP0074=NEW \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" "$@" >"$WORK/$name.log" 2>&1 ||
    { tail -n 40 "$WORK/$name.log"; exit 1; }
  cmake --build "$WORK/$name" -j "$JOBS" >>"$WORK/$name.log" 2>&1 &&
    cmake --install "$WORK/$name" >>"$WORK/$name.log" 2>&1 ||
    { tail -n 40 "$WORK/$name.log"; exit 1; }
}

# The results of a configure's checks (check_include_file, check_symbol_exists, ...) in its
# CMakeCache.txt, as set() lines of an initial cache: a configure given them skips those checks.
check_results() {
  awk '/^\/\/(Have|Test) / { doc = substr($0, 3); next }
    doc != "" && /^[A-Za-z0-9_]+:INTERNAL=/ {
      printf "set(%s \"%s\" CACHE INTERNAL \"%s\")\n", substr($0, 1, index($0, ":") - 1),
        substr($0, index($0, "=") + 1), doc
    }
    { doc = "" }' "$1"
}

ZLIB_ARGS=(-DZLIB_INCLUDE_DIR="$DEPS/include" -DZLIB_LIBRARY="$DEPS/lib/libz.a")

# A library of a few C sources, compiled directly into $DEPS/lib/libNAME.a (FLAGS split into words):
#   c_lib NAME SOURCE_FOLDER "FLAGS" SOURCE... (without the .c)
c_lib() {
  local name="$1" dir="$2" flags="$3"
  shift 3
  rm -rf "${WORK:?}/$name" && mkdir -p "$WORK/$name"
  printf '%s\n' "$@" | xargs -P "$JOBS" -I{} emcc -O2 $flags -c "$dir/{}.c" -o "$WORK/$name/{}.o"
  rm -f "$DEPS/lib/lib$name.a"
  emar rcs "$DEPS/lib/lib$name.a" "$WORK/$name"/*.o
}

# zlib's own CMake fails under emscripten; its handful of sources are compiled directly.
s="$(source_dir zlib)"
if ! built zlib "$s" 1; then
  c_lib z "$s" -DHAVE_UNISTD_H adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback \
    inffast inflate inftrees trees uncompr zutil
  cp "$s/zlib.h" "$s/zconf.h" "$DEPS/include/"
  stamp zlib "$s" 1
fi

s="$(source_dir libpng1.6)"
if ! built libpng "$s" 1; then
  cmake_dep libpng "$s" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON "${ZLIB_ARGS[@]}"
  stamp libpng "$s" 1
fi

# FreeType draws the outline fonts and, through libpng, the colour emoji's bitmaps.
FT_ARGS=(-DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON
  -DPNG_LIBRARY="$DEPS/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$DEPS/include" "${ZLIB_ARGS[@]}")
s="$(source_dir freetype)"
if ! built freetype "$s" 1; then
  cmake_dep freetype "$s" -DFT_DISABLE_HARFBUZZ=ON "${FT_ARGS[@]}"
  stamp freetype "$s" 1
fi

s="$(source_dir harfbuzz)"
if ! built harfbuzz "$s" 1; then
  cmake_dep harfbuzz "$s" -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF \
    -DFREETYPE_INCLUDE_DIRS="$DEPS/include/freetype2" -DFREETYPE_LIBRARY="$DEPS/lib/libfreetype.a"
  stamp harfbuzz "$s" 1
fi

# No threads in the page: SDL is built without them. Its configure runs some 160 checks, each a
# compile and link through emcc: minutes of one core. Their results for one SDL source and emscripten
# version are kept in sdl2-checks.cmake (its first line names both) and given to the configure as its
# first cache, which then skips them. With other versions every check runs, and the file to keep in
# its place is written beside the build log.
SDL_CHECKS="$(dirname "$0")/sdl2-checks.cmake"
s="$(source_dir libsdl2)"
if ! built sdl2 "$s" 1; then
  key="# $(basename "$s"), emcc $(emcc -dumpversion)"
  seed=()
  [ "$(head -n 1 "$SDL_CHECKS" 2>/dev/null)" = "$key" ] && seed=(-C "$(realpath "$SDL_CHECKS")")
  cmake_dep sdl2 "$s" "${seed[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF
  if [ ${#seed[@]} -eq 0 ]; then
    {
      echo "$key"
      echo "# SDL's configure checks for the browser, as scripts/web/deps.sh wrote them."
      check_results "$WORK/sdl2/CMakeCache.txt"
    } >"$WORK/sdl2-checks.cmake"
    echo "deps: SDL ran its checks; $WORK/sdl2-checks.cmake may replace $SDL_CHECKS"
  fi
  stamp sdl2 "$s" 1
fi

SDL_ARGS=(-DSDL2_DIR="$DEPS/lib/cmake/SDL2")
s="$(source_dir libsdl2-ttf)"
if ! built sdl2_ttf "$s" 1; then
  cmake_dep sdl2_ttf "$s" "${SDL_ARGS[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
    -DSDL2TTF_SAMPLES=OFF -DFREETYPE_INCLUDE_DIRS="$DEPS/include/freetype2" \
    -DFREETYPE_LIBRARY="$DEPS/lib/libfreetype.a" -Dharfbuzz_DIR="$DEPS/lib/cmake/harfbuzz" \
    -DHARFBUZZ_INCLUDE_DIRS="$DEPS/include/harfbuzz" -DHARFBUZZ_LIBRARIES="$DEPS/lib/libharfbuzz.a"
  stamp sdl2_ttf "$s" 1
fi
pc_file SDL2_ttf "$(version_of "$s")" sdl2 "-lSDL2_ttf -lharfbuzz -lfreetype -lpng16 -lz"

# PNG pictures through SDL_image's built-in decoder.
sdl2_image_png

# Ogg Vorbis through libvorbisfile, as on the desktop: SDL_mixer's built-in stb_vorbis decoder of
# this version drops the last 512 samples of a sound it resamples (more than half of a short click,
# at the game's 44100 Hz). libogg and libvorbis are a few sources each, compiled directly (a CMake
# configure under emcc costs a link per check); libogg's one configured header says the page has
# <stdint.h>.
s="$(source_dir libogg)"
if ! built ogg "$s" 1; then
  mkdir -p "$DEPS/include/ogg"
  sed -e 's/@INCLUDE_[A-Z_]*_H@/1/' -e 's/@SIZE\([0-9]*\)@/int\1_t/' -e 's/@USIZE\([0-9]*\)@/uint\1_t/' \
    "$s/include/ogg/config_types.h.in" >"$DEPS/include/ogg/config_types.h"
  cp "$s/include/ogg/ogg.h" "$s/include/ogg/os_types.h" "$DEPS/include/ogg/"
  c_lib ogg "$s/src" "-I$DEPS/include" bitwise framing
  stamp ogg "$s" 1
fi

s="$(source_dir libvorbis)"
if ! built vorbis "$s" 1; then
  mkdir -p "$DEPS/include/vorbis"
  cp "$s"/include/vorbis/*.h "$DEPS/include/vorbis/"
  VORBIS_FLAGS="-DHAVE_ALLOCA_H -I$s/lib -I$DEPS/include"
  c_lib vorbis "$s/lib" "$VORBIS_FLAGS" mdct smallft block envelope window lsp lpc analysis \
    synthesis psy info floor1 floor0 res0 mapping0 registry codebook sharedbook lookup bitrate
  c_lib vorbisfile "$s/lib" "$VORBIS_FLAGS" vorbisfile
  stamp vorbis "$s" 1
fi

s="$(source_dir libsdl2-mixer)"
if ! built sdl2_mixer "$s" 2; then
  cmake_dep sdl2_mixer "$s" "${SDL_ARGS[@]}" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF \
    -Dvorbisfile_LIBRARY="$DEPS/lib/libvorbisfile.a" -Dvorbisfile_INCLUDE_PATH="$DEPS/include" \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_DEPS_SHARED=OFF
  stamp sdl2_mixer "$s" 2
fi
pc_file SDL2_mixer "$(version_of "$s")" sdl2 "-lSDL2_mixer -lvorbisfile -lvorbis -logg"

s="$(source_dir box2d)"
if ! built box2d "$s" 1; then
  cmake_dep box2d "$s" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  stamp box2d "$s" 1
fi

s="$(source_dir pugixml)"
if ! built pugixml "$s" 1; then
  cmake_dep pugixml "$s" -DPUGIXML_BUILD_TESTS=OFF
  stamp pugixml "$s" 1
fi

s="$(source_dir fmtlib)"
if ! built fmt "$s" 1; then
  cmake_dep fmt "$s" -DFMT_TEST=OFF -DFMT_DOC=OFF
  stamp fmt "$s" 1
fi

s="$(source_dir nlohmann-json3)"
if ! built nlohmann_json "$s" 1; then
  cmake_dep nlohmann_json "$s" -DJSON_BuildTests=OFF
  stamp nlohmann_json "$s" 1
fi

# SQLite: the amalgamation is made by its configure on the host, then compiled once for the page,
# which has a single thread.
s="$(source_dir sqlite3)"
if ! built sqlite3 "$s" 1; then
  rm -rf "$WORK/sqlite3" && mkdir -p "$WORK/sqlite3"
  (cd "$WORK/sqlite3" && CFLAGS= "$s/configure" --disable-tcl >configure.log 2>&1 &&
    make sqlite3.c >make.log 2>&1) || { tail -n 40 "$WORK/sqlite3/"*.log; exit 1; }
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$WORK/sqlite3/sqlite3.c" \
    -o "$WORK/sqlite3/sqlite3.o"
  rm -f "$DEPS/lib/libsqlite3.a"
  emar rcs "$DEPS/lib/libsqlite3.a" "$WORK/sqlite3/sqlite3.o"
  cp "$WORK/sqlite3/sqlite3.h" "$s/src/sqlite3ext.h" "$DEPS/include/" 2>/dev/null ||
    cp "$WORK/sqlite3/sqlite3.h" "$DEPS/include/"
  stamp sqlite3 "$s" 1
fi

touch "$DEPS/.complete"

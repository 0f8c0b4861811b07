# Sourced by the dependency scripts (scripts/deps.sh, scripts/web/deps.sh): Debian source packages
# fetched from the machine's own archives into $SRC, with apt lists and cache of their own under
# $APT so that the system's apt state is not touched, and stamps in $DEPS/stamps that mark a library
# as built.
: "${SRC:?}" "${APT:?}" "${DEPS:?}"
mkdir -p "$SRC" "$DEPS/stamps"
SOURCES_HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

apt_() {
  apt-get -q -o APT::Sandbox::User=root -o Debug::NoLocking=1 \
    -o Dir::State::Lists="$APT/lists" -o Dir::Cache="$APT/cache" \
    -o Dir::Etc::SourceList="$APT/sources.list" -o Dir::Etc::SourceParts="$APT/sources.list.d" "$@"
}

# The unpacked source folder of a Debian source package, fetched on first use. A security archive
# that lists a newer version than it serves falls back to the release's own version.
source_dir() {
  local pkg="$1" dir
  dir="$(find "$SRC/" -maxdepth 1 -type d -name "$(src_glob "$pkg")" | sort | tail -n 1)"
  if [ -z "$dir" ]; then
    if [ ! -f "$APT/.updated" ]; then
      python3 "$SOURCES_HERE/web/debsrc.py" "$APT" >&2
      mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial"
      apt_ update >/dev/null
      touch "$APT/.updated"
    fi
    local codename
    codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
    (cd "$SRC" && { apt_ source "$pkg" >/dev/null 2>&1 || apt_ source "$pkg/$codename" >/dev/null; })
    dir="$(find "$SRC/" -maxdepth 1 -type d -name "$(src_glob "$pkg")" | sort | tail -n 1)"
  fi
  [ -n "$dir" ] || { echo "deps: no source for $pkg" >&2; exit 1; }
  echo "$dir"
}
src_glob() {
  case "$1" in
    libsdl2) echo "libsdl2-[0-9]*" ;;
    *) echo "$1-[0-9]*" ;;
  esac
}

# True when $1 was already built from source folder $2 with recipe $3.
built() { [ "$(cat "$DEPS/stamps/$1" 2>/dev/null)" = "$(basename "$2") $3" ]; }
stamp() { echo "$(basename "$2") $3" >"$DEPS/stamps/$1"; echo "deps: built $1 ($(basename "$2"))"; }

# SDL's satellite libraries write a pkg-config file only when built shared; the game finds them
# through one, written here, that names the static libraries below them as well:
#   pc_file NAME VERSION REQUIRES LIBS
pc_file() {
  local name="$1" version="$2" requires="$3" libs="$4"
  mkdir -p "$DEPS/lib/pkgconfig"
  cat >"$DEPS/lib/pkgconfig/$name.pc" <<PC
prefix=$DEPS
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: $name
Description: $name, static
Version: $version
Requires: $requires
Libs: -L\${libdir} $libs
Cflags: -I\${includedir}/SDL2
PC
}
version_of() { basename "$1" | sed -E 's/^.*-([0-9]+(\.[0-9]+)*)[^-]*$/\1/'; }

# SDL_image reading PNG only, with its built-in decoder, as both builds use it; through the calling
# script's cmake_dep and SDL_ARGS.
sdl2_image_png() {
  local s
  s="$(source_dir libsdl2-image)"
  if ! built sdl2_image "$s" 1; then
    cmake_dep sdl2_image "$s" "${SDL_ARGS[@]}" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF \
      -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
      -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_DEPS_SHARED=OFF
    stamp sdl2_image "$s" 1
  fi
  pc_file SDL2_image "$(version_of "$s")" sdl2 "-lSDL2_image"
}

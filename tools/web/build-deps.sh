#!/usr/bin/env bash
# Builds the libraries of the browser build with emcc, once, into a cache folder outside the
# checkout. Every source comes from a Debian source package (apt-get source); nothing else is
# fetched. A library whose stamp is present is not built again.
#   ZBIRKO_WEB_CACHE  the cache folder (default ~/.cache/zbirko-web)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/env.sh"

src="$ZBIRKO_WEB_CACHE/src"
build="$ZBIRKO_WEB_CACHE/build"
prefix="$ZBIRKO_WEB_PREFIX"
stamps="$prefix/stamps"
mkdir -p "$src" "$build" "$prefix/include" "$prefix/lib/pkgconfig" "$prefix/lib/cmake" "$stamps"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cflags="-O2"

# Unpacks a Debian source package once; prints its folder.
source_of() {
  local package="$1" dir
  dir="$(find "$src" -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -1)"
  if [ -z "$dir" ]; then
    (cd "$src" && apt-get source -qq "$package" >&2)
    dir="$(find "$src" -maxdepth 1 -type d -name "$package-[0-9]*" | sort | tail -1)"
  fi
  [ -n "$dir" ] || { echo "cannot unpack the Debian source of $package" >&2; exit 1; }
  echo "$dir"
}

# Compiles C or C++ files into one static library.
compile_lib() {
  local name="$1" out="$build/$1"
  shift
  local flags=() files=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  files=("$@")
  rm -rf "$out" && mkdir -p "$out"
  printf '%s\n' "${files[@]}" | xargs -P "$jobs" -I{} sh -c '
    f="$1"; shift; o="$0/$(echo "$f" | md5sum | cut -c1-12)-$(basename "$f").o"
    case "$f" in *.cc|*.cpp) c=em++ ;; *) c=emcc ;; esac
    $c "$@" -c "$f" -o "$o"' "$out" {} "${flags[@]}"
  rm -f "$prefix/lib/lib$name.a"
  emar rcs "$prefix/lib/lib$name.a" "$out"/*.o
}

pc() {  # name version cflags libs [requires]
  cat >"$prefix/lib/pkgconfig/$1.pc" <<EOF
prefix=$prefix
Name: $1
Description: $1 for the browser build
Version: $2
Requires: ${5:-}
Cflags: $3
Libs: $4
EOF
}

cmake_config() {  # package target library include-dirs
  mkdir -p "$prefix/lib/cmake/$1"
  cat >"$prefix/lib/cmake/$1/$1Config.cmake" <<EOF
if(NOT TARGET $2)
  add_library($2 STATIC IMPORTED)
  set_target_properties($2 PROPERTIES IMPORTED_LOCATION "$prefix/lib/$3"
    INTERFACE_INCLUDE_DIRECTORIES "$4" ${5:-})
endif()
set($1_FOUND TRUE)
EOF
}

done_already() { [ -f "$stamps/$1" ]; }
mark_done() { touch "$stamps/$1"; echo "built $1" >&2; }

# The Debian source package each step builds from.
declare -A package_of=(
  [sdl2]=libsdl2
  [sdl2_image]=libsdl2-image
  [freetype]=freetype
  [harfbuzz]=harfbuzz
  [sdl2_ttf]=libsdl2-ttf
  [sdl2_mixer]=libsdl2-mixer
  [sqlite]=sqlite3
  [pugixml]=pugixml
  [fribidi]=fribidi
)

# Runs build_<step> on its unpacked source, unless this version of the source is built already.
build_once() {
  [ -n "${package_of[$1]:-}" ] || { echo "no such library step: $1" >&2; exit 1; }
  local dir; dir="$(source_of "${package_of[$1]}")"
  done_already "$(basename "$dir")" && return
  "build_$1" "$dir"
  mark_done "$(basename "$dir")"
}

build_sdl2() {
  local dir="$1"
  rm -rf "$build/sdl2"
  emcmake cmake -S "$dir" -B "$build/sdl2" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >"$build/sdl2.log"
  cmake --build "$build/sdl2" -j "$jobs" >>"$build/sdl2.log"
  cmake --install "$build/sdl2" >>"$build/sdl2.log"
  # Our own config: the one SDL installs names only the shared target SDL2::SDL2.
  rm -rf "$prefix/lib/cmake/SDL2"
  cmake_config SDL2 SDL2::SDL2 libSDL2.a "$prefix/include;$prefix/include/SDL2"
}

build_sdl2_image() {
  local dir="$1"
  # PNG through the bundled stb_image, SVG through the bundled nanosvg: no libpng, no zlib.
  compile_lib SDL2_image $cflags -I"$prefix/include/SDL2" -DUSE_STBIMAGE -DLOAD_PNG -DLOAD_SVG \
    -DLOAD_BMP -DSDL_IMAGE_SAVE_PNG=1 -- "$dir"/IMG*.c
  cp "$dir/SDL_image.h" "$prefix/include/SDL2/"
  cmake_config SDL2_image SDL2_image::SDL2_image libSDL2_image.a "$prefix/include/SDL2" \
    "INTERFACE_LINK_LIBRARIES SDL2::SDL2"
}

build_freetype() {
  local dir="$1"
  rm -rf "$build/freetype"
  emcmake cmake -S "$dir" -B "$build/freetype" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_ZLIB=TRUE \
    -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE \
    -DFT_DISABLE_BROTLI=TRUE >"$build/freetype.log"
  cmake --build "$build/freetype" -j "$jobs" >>"$build/freetype.log"
  cmake --install "$build/freetype" >>"$build/freetype.log"
}

build_harfbuzz() {
  local dir="$1"
  compile_lib harfbuzz $cflags -DHAVE_FREETYPE=1 -DHB_NO_MT -fno-exceptions -fno-rtti \
    -I"$prefix/include/freetype2" -- "$dir/src/harfbuzz.cc"
  mkdir -p "$prefix/include/harfbuzz"
  cp "$dir"/src/hb.h "$dir"/src/hb-*.h "$prefix/include/harfbuzz/"
}

build_sdl2_ttf() {
  local dir="$1"
  compile_lib SDL2_ttf $cflags -DTTF_USE_HARFBUZZ=1 -I"$prefix/include/SDL2" \
    -I"$prefix/include/freetype2" -I"$prefix/include/harfbuzz" -- "$dir/SDL_ttf.c"
  cp "$dir/SDL_ttf.h" "$prefix/include/SDL2/"
  pc SDL2_ttf 2.20.1 "-I$prefix/include/SDL2" "-L$prefix/lib -lSDL2_ttf -lharfbuzz -lfreetype"
}

build_sdl2_mixer() {
  local dir="$1"
  # OGG Vorbis through the decoder bundled with the mixer; WAV for the short effects.
  compile_lib SDL2_mixer $cflags -I"$dir/include" -I"$prefix/include/SDL2" -I"$dir/src" -I"$dir/src/codecs" \
    -DMUSIC_OGG -DOGG_USE_STB -DMUSIC_WAV -- "$dir"/src/*.c "$dir"/src/codecs/music_ogg_stb.c \
    "$dir"/src/codecs/music_wav.c "$dir"/src/codecs/load_aiff.c "$dir"/src/codecs/load_voc.c \
    "$dir"/src/codecs/mp3utils.c
  cp "$dir/include/SDL_mixer.h" "$prefix/include/SDL2/"
  pc SDL2_mixer 2.6.2 "-I$prefix/include/SDL2" "-L$prefix/lib -lSDL2_mixer"
}

build_sqlite() {
  local dir="$1"
  # The Debian source is the full tree: make the single-file form with the host tools first.
  if [ ! -f "$build/sqlite-amalgamation/sqlite3.c" ]; then
    rm -rf "$build/sqlite-amalgamation" && mkdir -p "$build/sqlite-amalgamation"
    (cd "$build/sqlite-amalgamation" && "$dir/configure" --disable-tcl >configure.log &&
      make -j "$jobs" sqlite3.c >make.log)
  fi
  # No threads in the page, and WAL without shared memory: the exclusive locking mode keeps
  # the WAL index on the heap, and the page is the only user of the file.
  compile_lib sqlite3 $cflags -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_LOCKING_MODE=1 \
    -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DQS=0 -- "$build/sqlite-amalgamation/sqlite3.c"
  cp "$build/sqlite-amalgamation/sqlite3.h" "$build/sqlite-amalgamation/sqlite3ext.h" "$prefix/include/"
  pc sqlite3 3.40.1 "-I$prefix/include" "-L$prefix/lib -lsqlite3"
}

build_pugixml() {
  local dir="$1"
  compile_lib pugixml $cflags -fno-exceptions -DPUGIXML_NO_EXCEPTIONS -- "$dir/src/pugixml.cpp"
  cp "$dir/src/pugixml.hpp" "$dir/src/pugiconfig.hpp" "$prefix/include/"
  pc pugixml 1.13 "-I$prefix/include" "-L$prefix/lib -lpugixml"
}

build_fribidi() {
  local dir="$1"
  # The tables come generated in the source; only the two configured headers are written here.
  local gen="$build/fribidi-gen"
  rm -rf "$gen" && mkdir -p "$gen"
  sed -e 's/@configure_input@/written by build-deps.sh/; s/@PACKAGE@/fribidi/; s/@PACKAGE_NAME@/GNU FriBidi/' \
    -e 's/@PACKAGE_BUGREPORT@//; s/@FRIBIDI_VERSION@/1.0.8/; s/@FRIBIDI_MAJOR_VERSION@/1/' \
    -e 's/@FRIBIDI_MINOR_VERSION@/0/; s/@FRIBIDI_MICRO_VERSION@/8/; s/@FRIBIDI_INTERFACE_VERSION@/4/g' \
    -e 's/@SIZEOF_INT@/4/; s/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//' "$dir/lib/fribidi-config.h.in" >"$gen/fribidi-config.h"
  printf '#define %s 1\n' HAVE_STDLIB_H HAVE_STRING_H HAVE_MEMORY_H HAVE_STRINGS_H HAVE_STRINGIZE \
    HAVE_MEMMOVE HAVE_MEMSET HAVE_STRDUP HAVE_STDINT_H HAVE_INTTYPES_H STDC_HEADERS >"$gen/config.h"
  compile_lib fribidi $cflags -DHAVE_CONFIG_H -DFRIBIDI_LIB_STATIC -I"$gen" -I"$dir/lib" -- "$dir"/lib/*.c
  mkdir -p "$prefix/include/fribidi"
  cp "$dir"/lib/fribidi*.h "$gen/fribidi-config.h" "$prefix/include/fribidi/"
  pc fribidi 1.0.8 "-I$prefix/include/fribidi -DFRIBIDI_LIB_STATIC" "-L$prefix/lib -lfribidi"
}

steps=("$@")
[ ${#steps[@]} -gt 0 ] || steps=(sqlite pugixml fribidi sdl2 sdl2_image freetype harfbuzz sdl2_ttf sdl2_mixer)
for step in "${steps[@]}"; do build_once "$step"; done
echo "web libraries ready in $prefix" >&2

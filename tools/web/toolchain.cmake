# The browser build: Debian's emscripten, with the libraries that tools/web/build-deps.sh
# compiled into the cache folder (ZBIRKO_WEB_CACHE, default ~/.cache/zbirko-web).
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

if(DEFINED ENV{ZBIRKO_WEB_CACHE})
  set(ZBIRKO_WEB_PREFIX "$ENV{ZBIRKO_WEB_CACHE}/prefix")
else()
  set(ZBIRKO_WEB_PREFIX "$ENV{HOME}/.cache/zbirko-web/prefix")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${ZBIRKO_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${ZBIRKO_WEB_PREFIX}")
# Only the cache's pkg-config files: the host's would point at desktop libraries.
set(ENV{PKG_CONFIG_LIBDIR} "${ZBIRKO_WEB_PREFIX}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# Emscripten's sysroot carries a config for its own SDL2 port, which downloads: never use it.
set(SDL2_DIR "${ZBIRKO_WEB_PREFIX}/lib/cmake/SDL2" CACHE PATH "SDL2 built from Debian's source" FORCE)
set(SDL2_image_DIR "${ZBIRKO_WEB_PREFIX}/lib/cmake/SDL2_image" CACHE PATH "SDL2_image built from Debian's source" FORCE)

# Link options of the browser program (included by the top CMakeLists.txt for emscripten).
# libc++ 13 keeps coroutines in std::experimental (engine/Coroutine.hpp); EM_ASM names its
# arguments $0, $1.
target_compile_options(zbirko_options INTERFACE -Wno-deprecated-experimental-coroutine
  -Wno-dollar-in-identifier-extension)
set(ZBIRKO_WEB_PACK "${CMAKE_BINARY_DIR}/pack")
target_link_options(zbirko PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=33554432
  -sMIN_WEBGL_VERSION=1
  # SDL resumes its audio through this helper, which the linker leaves out unless asked.
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/tools/web/library-funcs.txt"
  # What the page and its test call from JavaScript.
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS
  -lidbfs.js
  -lGL
  "--preload-file=${ZBIRKO_WEB_PACK}@/resources")
# The pack folder is what the page needs of resources/ (tools/web/pack.sh decides).
add_custom_target(zbirko_web_pack
  COMMAND "${CMAKE_SOURCE_DIR}/tools/web/pack.sh" "${CMAKE_SOURCE_DIR}/resources" "${ZBIRKO_WEB_PACK}"
  BYPRODUCTS "${ZBIRKO_WEB_PACK}.stamp"
  COMMENT "Packing the resources for the page" VERBATIM)
add_dependencies(zbirko zbirko_web_pack)
set_property(TARGET zbirko APPEND PROPERTY LINK_DEPENDS "${ZBIRKO_WEB_PACK}.stamp")

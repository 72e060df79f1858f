# The browser build (configured with emcmake, see scripts/web/build.sh). SDL2, SDL2_ttf and
# SDL2_image come from the cache that scripts/web/libraries.sh fills (LOOM_WEB_PREFIX); the
# header-only libraries come from the system's packages; OpenAL is the compiler's own, on the
# browser's audio API.
set(LOOM_WEB_PREFIX "$ENV{LOOM_WEB_PREFIX}" CACHE PATH "Browser builds of SDL2, FreeType, SDL2_ttf and SDL2_image")
list(APPEND CMAKE_FIND_ROOT_PATH "${LOOM_WEB_PREFIX}")
# What was found is cached; what was found in another set of the cache (built before the last
# change to the libraries) is forgotten, so that the build links the set it is configured with.
get_filename_component(loom_web_cache "${LOOM_WEB_PREFIX}" DIRECTORY)
get_cmake_property(loom_cached CACHE_VARIABLES)
foreach(name IN LISTS loom_cached)
  get_property(type CACHE "${name}" PROPERTY TYPE)
  string(FIND "${${name}}/" "${loom_web_cache}/" in_cache)
  string(FIND "${${name}}/" "${LOOM_WEB_PREFIX}/" in_prefix)
  if(type MATCHES "^(FILE)?PATH$" AND in_cache EQUAL 0 AND NOT in_prefix EQUAL 0)
    unset("${name}" CACHE)
  endif()
endforeach()
# Only these: the compiler's own SDL2 package file would ask for its download-only SDL2.
set(LOOM_WEB_FIND PATHS "${LOOM_WEB_PREFIX}" NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
find_package(SDL2 CONFIG REQUIRED ${LOOM_WEB_FIND})
find_package(SDL2_ttf CONFIG REQUIRED ${LOOM_WEB_FIND})
# SDL2_image reads and writes PNG with the code it carries (stb_image, miniz); its package file
# asks for libpng all the same, which this stands in for.
add_library(PNG::PNG INTERFACE IMPORTED)
find_package(SDL2_image CONFIG REQUIRED ${LOOM_WEB_FIND})

# Only the header folders themselves, never all of /usr/include, which would hide the browser libc.
set(LOOM_HOST_HEADERS "${CMAKE_BINARY_DIR}/host-headers")
file(MAKE_DIRECTORY "${LOOM_HOST_HEADERS}")
foreach(folder nlohmann CLI)
  if(NOT EXISTS "/usr/include/${folder}")
    message(FATAL_ERROR "/usr/include/${folder} is missing: install nlohmann-json3-dev and libcli11-dev")
  endif()
  file(CREATE_LINK "/usr/include/${folder}" "${LOOM_HOST_HEADERS}/${folder}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${LOOM_HOST_HEADERS}")
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE "${LOOM_HOST_HEADERS}")

include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/src/platform/backend/web/std")
# The command line and the device layer report failures by exception.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

add_library(loom_device_libraries INTERFACE)
target_link_libraries(loom_device_libraries INTERFACE SDL2::SDL2-static SDL2_ttf::SDL2_ttf-static
                                                       SDL2_image::SDL2_image-static)
target_link_options(loom_device_libraries INTERFACE -lopenal)

# The program as loomshine.js + loomshine.wasm + loomshine.data (the font), loaded by web/index.html.
# The font is cut to the printable ASCII the game's texts are written in (a character outside it
# would draw as a missing glyph), at the path the program opens it from.
function(loom_browser_program target)
  set(font /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf)
  set(subset "${CMAKE_BINARY_DIR}/font/DejaVuSans-Bold.ttf")
  # Debian's python3-fonttools is found by the system's own interpreter.
  add_custom_command(OUTPUT "${subset}"
    COMMAND /usr/bin/python3 -m fontTools.subset "${font}" --unicodes=U+0020-007E "--output-file=${subset}"
    DEPENDS "${font}" COMMENT "Cutting the font to the game's characters" VERBATIM)
  add_custom_target(${target}_font DEPENDS "${subset}")
  add_dependencies(${target} ${target}_font)
  # The frame loop yields to the browser once a frame, in the backend's present; the asynchrony
  # pass instruments every function that might be on the stack then, which, through calls by
  # pointer, is nearly all of them. These never call back into the frame loop: procedural pictures, the JSON and
  # command-line libraries, the font renderer, the decompressor. Left instrumented they cost
  # about 9 % of the wasm (450 kB raw, 50 kB brotli); a function listed here must never lead to
  # a present.
  set(never_yield "${CMAKE_BINARY_DIR}/never-yield.txt")
  file(WRITE "${never_yield}"
    "art::*\nnlohmann::*\nCLI::*\n*itanium_demangle*\nTT_*\ncff_*\ncf2_*\nFT_*\ninflate*\n")
  target_link_options(${target} PRIVATE
    -sASYNCIFY "-sASYNCIFY_REMOVE=@${never_yield}" -sALLOW_MEMORY_GROWTH=1 -sMAX_WEBGL_VERSION=2 -sENVIRONMENT=web
    -sEXPORTED_RUNTIME_METHODS=FS -sEXIT_RUNTIME=1 "--preload-file=${subset}@${font}")
  set_target_properties(${target} PROPERTIES SUFFIX ".js" LINK_DEPENDS "${subset};${never_yield}")
endfunction()

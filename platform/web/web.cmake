# The browser build (emcmake cmake): the same game code, the web backend in platform/web/ and
# the page in app/web/. Debian's emscripten ships no SDL, SQLite or JSON ports, so the build
# leaves the SDL backend and the SQLite save file out and finds nlohmann-json in /usr/include.
set(TR_WEB_INCLUDE ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${TR_WEB_INCLUDE})
if(NOT EXISTS ${TR_WEB_INCLUDE}/nlohmann)
  if(NOT EXISTS /usr/include/nlohmann/json.hpp)
    message(FATAL_ERROR "nlohmann-json is missing: apt-get install nlohmann-json3-dev")
  endif()
  file(CREATE_LINK /usr/include/nlohmann ${TR_WEB_INCLUDE}/nlohmann SYMBOLIC)
endif()

set(srcs)
foreach(d engine scenes shell platform/headless platform/web)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
  list(APPEND srcs ${found})
endforeach()
file(GLOB core CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/*.cpp)
list(FILTER core EXCLUDE REGEX "/sqlite_store\\.cpp$")
file(GLOB applib CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/lib/*.cpp)
# The window, the command line and the native runner front-end have browser counterparts.
list(FILTER applib EXCLUDE REGEX "/(sdl_game|headless_run|app|assets_dir)\\.cpp$")
list(APPEND srcs ${core} ${applib} ${CMAKE_SOURCE_DIR}/platform/sdl/synth.cpp
  ${CMAKE_SOURCE_DIR}/app/web/main.cpp)
list(FILTER srcs EXCLUDE REGEX "/synth_worker\\.cpp$")

add_executable(twentyrooms ${srcs})
target_include_directories(twentyrooms PRIVATE ${CMAKE_SOURCE_DIR})
target_include_directories(twentyrooms SYSTEM PRIVATE ${TR_WEB_INCLUDE})
target_compile_definitions(twentyrooms PRIVATE TR_FRAME_RATE=${TR_FRAME_RATE}
  TR_VERSION="${PROJECT_VERSION}")
target_compile_options(twentyrooms PRIVATE -fexceptions -Wall -Wextra -Werror -Wno-unused-parameter)
set_target_properties(twentyrooms PROPERTIES SUFFIX ".js")
# The clip library (JSON) is packed into the file system the game reads; the pictures stay
# separate files, which the browser fetches and rasterises itself.
# The game catches what bad data throws (JSON, numbers), as in the window build.
target_link_options(twentyrooms PRIVATE -fexceptions
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=0 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_tr_pointer,_tr_lifecycle,_tr_run_script,_tr_probe,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  "--preload-file=${CMAKE_BINARY_DIR}/library@/assets")

# Only the JSON of the library and the levels' hint steps go into the package.
file(GLOB_RECURSE libjson CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.json
  ${CMAKE_SOURCE_DIR}/assets/hints/*.txt)
set(packed)
foreach(f ${libjson})
  file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${f})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/library/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy ${f} ${CMAKE_BINARY_DIR}/library/${rel} DEPENDS ${f})
  list(APPEND packed ${CMAKE_BINARY_DIR}/library/${rel})
endforeach()
add_custom_target(tr_web_library DEPENDS ${packed})
add_dependencies(twentyrooms tr_web_library)
set_property(TARGET twentyrooms APPEND PROPERTY LINK_DEPENDS ${packed})

# The sounds are made in a Web Worker of their own (app/web/synth_worker.cpp).
add_executable(tr_synth ${CMAKE_SOURCE_DIR}/app/web/synth_worker.cpp
  ${CMAKE_SOURCE_DIR}/platform/sdl/synth.cpp)
target_include_directories(tr_synth PRIVATE ${CMAKE_SOURCE_DIR})
target_compile_options(tr_synth PRIVATE -Wall -Wextra -Werror -Wno-unused-parameter)
set_target_properties(tr_synth PROPERTIES SUFFIX ".js")
target_link_options(tr_synth PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=worker
  -sEXIT_RUNTIME=0)

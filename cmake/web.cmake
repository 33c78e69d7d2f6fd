# The browser build: the same game as plain static files in `site/`, which any static host serves as they are. Its
# libraries are those that scripts/web-libraries builds from Debian's sources; its unit files are the desktop build's.

execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/web-libraries
  OUTPUT_VARIABLE web_libraries OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
# Libraries built anew are looked for anew, in place of where the old ones were found.
if(NOT "${web_libraries}" STREQUAL "$CACHE{WUMBLE_WEB_LIBRARIES}")
  get_cmake_property(found CACHE_VARIABLES)
  list(FILTER found INCLUDE REGEX "^(pkgcfg_lib_|__pkg_config_checked_|nlohmann_json_DIR$|SDL2.*_DIR$)")
  foreach(variable IN LISTS found)
    unset(${variable} CACHE)
  endforeach()
  set(WUMBLE_WEB_LIBRARIES ${web_libraries} CACHE INTERNAL "Where the browser's libraries were found")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${web_libraries})
list(APPEND CMAKE_PREFIX_PATH ${web_libraries})
set(ENV{PKG_CONFIG_LIBDIR} ${web_libraries}/lib/pkgconfig:${web_libraries}/share/pkgconfig)

find_package(nlohmann_json REQUIRED)
pkg_check_modules(ZLIB REQUIRED IMPORTED_TARGET zlib)
pkg_check_modules(XXHASH REQUIRED IMPORTED_TARGET libxxhash)
pkg_check_modules(WEBP REQUIRED IMPORTED_TARGET libwebp)
pkg_check_modules(VORBISFILE REQUIRED IMPORTED_TARGET vorbisfile vorbis ogg)
# Emscripten's own SDL package would fetch SDL from elsewhere as the program is built.
set(SDL2_DIR ${web_libraries}/lib/cmake/SDL2)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
add_library(PkgConfig::SDL INTERFACE IMPORTED)
target_link_libraries(PkgConfig::SDL INTERFACE
  SDL2::SDL2-static SDL2_mixer::SDL2_mixer-static SDL2_ttf::SDL2_ttf-static PkgConfig::VORBISFILE)

# The game catches a few exceptions. WebAssembly's own exceptions cost nothing until one is thrown; Emscripten's other
# way sends every call that an exception could leave out through JavaScript and back, which made the game's work in a
# frame half as long again. Chromium, Safari and Firefox have had them since 2022 at the latest (start.js checks).
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# Emscripten's optimiser finds its modules only in Debian's own folder when another Node.js comes first.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)

option(WUMBLE_PAGE_PROBE "Let the page's tests read the stage" OFF)
if(WUMBLE_PAGE_PROBE)
  enable_testing()
endif()
set(WUMBLE_UNITS ${PROJECT_SOURCE_DIR}/build/units CACHE PATH "The unit files that the desktop build has baked")
set(WUMBLE_PLAYTEST ${PROJECT_SOURCE_DIR}/build/playtest CACHE FILEPATH
  "The desktop build's playtest driver, whose pictures the page's tests compare with theirs")
include(cmake/offline.cmake)

# The page, the program and the unit files in `site/`.
function(add_web_site)
  set(site ${PROJECT_BINARY_DIR}/site)
  find_sources(sources src/platform/web)
  list(FILTER sources EXCLUDE REGEX "/worker/")
  add_executable(wumblecat src/main.cpp ${sources})
  target_link_libraries(wumblecat PRIVATE wumble_game wumble_sdl)
  set_target_properties(wumblecat PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js)
  target_link_options(wumblecat PRIVATE
    -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXPORTED_RUNTIME_METHODS=FS
    -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1
    # What SDL's sound calls on the page's side, in a file of its own, as no shell may see its dollars.
    @${PROJECT_SOURCE_DIR}/src/platform/web/sdl-runtime.rsp)
  if(WUMBLE_PAGE_PROBE)
    target_sources(wumblecat PRIVATE tools/playtest/probing.cpp tools/playtest/route.cpp tools/playtest/stage_times.cpp
      tools/playtest/page/probe.cpp)
    target_include_directories(wumblecat PRIVATE tools)
    target_compile_definitions(wumblecat PRIVATE WUMBLE_PAGE_PROBE)
    target_link_libraries(wumblecat PRIVATE nlohmann_json::nlohmann_json)
  endif()

  # The decoding workers' program, which the page's decoders start.
  add_executable(decoder src/platform/web/worker/decoder.cpp)
  target_link_libraries(decoder PRIVATE PkgConfig::WEBP PkgConfig::VORBISFILE)
  set_target_properties(decoder PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${site} SUFFIX .js)
  target_link_options(decoder PRIVATE -sBUILD_AS_WORKER=1 -sENVIRONMENT=worker -sALLOW_MEMORY_GROWTH=1
    "-sEXPORTED_FUNCTIONS=[_decodeBand,_decodeSound]"
    --post-js ${PROJECT_SOURCE_DIR}/src/platform/web/worker/early-calls.js)
  set_property(TARGET decoder APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/web/worker/early-calls.js)

  file(GLOB page CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/platform/web/page/*)
  set(units ${WUMBLE_UNITS}/shell.unit ${WUMBLE_UNITS}/game.unit ${WUMBLE_UNITS}/selection.unit)
  add_custom_target(site ALL
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/units
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${page} ${site}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${units} ${site}/units
    DEPENDS wumblecat decoder ${page}
    COMMENT "Laying out the site")
  keep_for_offline_play(site ${site} ${WUMBLE_UNITS}/shell.unit)

  if(WUMBLE_PAGE_PROBE)
    # `play` plays the first level through by touch, and holds a moment of it against the desktop build's picture.
    # Each file plays in the engines named after it, Chromium where none is (tests/web/support/engines.mjs).
    foreach(test IN ITEMS PlaysInThePageByTouch:page HoldsTheGameAsATabletDoes:device KeepsTheProgress:saves
        PlaysTheFirstLevelByTouch:play:Chromium:Firefox:WebKit PlaysInOneTabAtATime:tabs
        PlaysWhileTheBrowserKeepsItWaiting:waits AsksOnceToKeepTheSite:keeping:Firefox)
      string(REPLACE ":" ";" test ${test})
      list(POP_FRONT test name file)
      if(NOT test)
        set(test Chromium)
      endif()
      foreach(engine IN LISTS test)
        set(testName Web.${name})
        if(NOT engine STREQUAL Chromium)
          string(APPEND testName .In${engine})
        endif()
        string(TOLOWER ${engine} engineName)
        add_test(NAME ${testName}
          COMMAND node --test --test-concurrency=1 ${PROJECT_SOURCE_DIR}/tests/web/${file}.test.mjs)
        # A play through the first level takes minutes on a busy machine, the more in an engine driven from afar.
        set_tests_properties(${testName} PROPERTIES TIMEOUT 1500
          ENVIRONMENT "SITE=${site};PLAYTEST=${WUMBLE_PLAYTEST};ENGINE=${engineName}")
      endforeach()
    endforeach()
  endif()
endfunction()

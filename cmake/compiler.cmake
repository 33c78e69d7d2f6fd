# How everything is compiled and linked.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Release or Debug" FORCE)
endif()
if(EMSCRIPTEN)
  # WebKit runs code that it meets for the first time slowly. Built so, the page's first picture came 15 to 25 ms
  # sooner there, and no later in Chromium or Firefox, for a program 40 KB larger.
  set(CMAKE_CXX_FLAGS_RELEASE -O3)
else()
  set(CMAKE_CXX_FLAGS_RELEASE -O2)
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports overlapping copies inside std::string's own operator+, and unset members inside std::variant.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

option(WUMBLE_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(WUMBLE_FUZZ "Build the fuzz targets alone, with clang's libFuzzer, under the sanitizers" OFF)
if(WUMBLE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    message(FATAL_ERROR "The fuzz targets need clang")
  endif()
  set(WUMBLE_SANITIZE ON)
  # Every library is instrumented for coverage; each target links libFuzzer's own main.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(WUMBLE_SANITIZE)
  set(CMAKE_CXX_FLAGS_RELEASE "-O1 -g1")
  # The instrumentation makes GCC see uninitialised values inside the standard library.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
                      $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
  add_library(sanitizer_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
  link_libraries(sanitizer_defaults)
endif()

# With paths made relative to the checkout, several checkouts share one cache.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD AND NOT EMSCRIPTEN)
  add_link_options(-fuse-ld=mold)
endif()

# Writes SITE/site.json: every file of the site with its size and SHA-256, and the build's version, a hash over that
# list. The page keeps each build in a cache named after its version, and checks every file it fetches against the list.
# Usage: cmake -DSITE=DIR -P list-site.cmake

file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE "${SITE}" "${SITE}/*")
list(REMOVE_ITEM paths site.json)
list(SORT paths)

set(entries "")
set(listing "")
foreach(path IN LISTS paths)
  file(SIZE "${SITE}/${path}" size)
  file(SHA256 "${SITE}/${path}" hash)
  if(path MATCHES "[\"\\]")
    message(FATAL_ERROR "${path}: a file of the site may have no quote or backslash in its name")
  endif()
  list(APPEND entries "  {\"path\": \"${path}\", \"size\": ${size}, \"sha256\": \"${hash}\"}")
  string(APPEND listing "${path} ${size} ${hash}\n")
endforeach()
string(SHA256 version "${listing}")
string(SUBSTRING "${version}" 0 16 version)
list(JOIN entries ",\n" files)

set(text "{\"version\": \"${version}\", \"files\": [\n${files}\n]}\n")
# Left alone when nothing changed, so that what depends on it is not made again.
set(old "")
if(EXISTS "${SITE}/site.json")
  file(READ "${SITE}/site.json" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${SITE}/site.json" "${text}")
endif()

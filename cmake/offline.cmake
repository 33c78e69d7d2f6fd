# Lets the browser keep the site for offline play (src/platform/web/offline): the offline scripts, their style and the
# manifest, the icons and the download screen's pictures, which the desktop build's `look` draws from the game's art,
# and last the list of all the site's files, which names the build.

set(WUMBLE_LOOK ${PROJECT_SOURCE_DIR}/build/look CACHE FILEPATH "The desktop build's look, which draws the site's icons")

# Adds all that to the custom target that lays out the site in `site`; `art` is a file that changes with the art.
function(keep_for_offline_play target site art)
  set(offline ${PROJECT_SOURCE_DIR}/src/platform/web/offline)
  set(pictures)
  foreach(name icon-192 icon-512 icon-maskable-192 icon-maskable-512
      download/window download/asleep download/wordmark download/bar download/bar-full download/wool)
    list(APPEND pictures ${site}/${name}.png)
  endforeach()
  add_custom_command(OUTPUT ${pictures}
    COMMAND ${offline}/draw-pictures ${WUMBLE_LOOK} ${site}
    DEPENDS ${offline}/draw-pictures ${art}
    COMMENT "Drawing the site's icons and download screen")
  add_custom_target(${target}_pictures DEPENDS ${pictures})
  add_dependencies(${target} ${target}_pictures)
  # After everything else, since the list covers every file.
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different
      ${offline}/offline.js ${offline}/download.css ${offline}/worker.js ${offline}/manifest.webmanifest ${site}
    COMMAND ${CMAKE_COMMAND} -DSITE=${site} -P ${offline}/list-site.cmake
    VERBATIM)
endfunction()

# Holds the layer table in docs/architecture.md to the layers the build links (LAYERS, written by
# src/CMakeLists.txt): the picture a newcomer reads is the build's own.
#   -DDOC=<docs/architecture.md> -DLAYERS=<build/layers.txt>
file(READ ${DOC} doc)
string(REGEX MATCH "```layers\n([^`]*)```" block "${doc}")
if(NOT block)
  message(FATAL_ERROR "${DOC} has no ```layers block")
endif()
set(drawn "${CMAKE_MATCH_1}")
file(READ ${LAYERS} built)
string(STRIP "${drawn}" drawn)
string(STRIP "${built}" built)
if(NOT drawn STREQUAL built)
  message(FATAL_ERROR "The layer table in ${DOC} is not what the build links.\nDrawn:\n${drawn}\nBuilt (${LAYERS}):\n${built}")
endif()

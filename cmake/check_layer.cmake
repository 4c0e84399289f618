# Holds one folder of src/ to its layer: every "folder/file.h" it includes must belong to the folder
# itself or to a layer it links. Run at build time by tts_layer (src/CMakeLists.txt).
#   -DFOLDER=<the folder's path> -DLAYER=<its name> -DSEES=<names it may include, "|" apart>
#   -DSTAMP=<file touched when the folder passes>
string(REPLACE "|" ";" sees "${SEES}")
file(GLOB files ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(faults "")
foreach(file ${files})
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(line ${lines})
    string(REGEX MATCH "\"([a-z_]+)/[^\"]*\"" included "${line}")
    set(folder ${CMAKE_MATCH_1})
    list(FIND sees ${folder} found)
    if(found EQUAL -1)
      file(RELATIVE_PATH where ${FOLDER}/.. ${file})
      string(APPEND faults "\n  ${where} includes ${included}, a layer above ${LAYER}")
    endif()
  endforeach()
endforeach()
if(faults)
  string(REPLACE ";" ", " seen "${sees}")
  message(FATAL_ERROR "An include against the layers:${faults}\n${LAYER} sees only ${seen}; "
                      "a lower layer offers a listener or an interface where it must hear from a higher one.")
endif()
file(TOUCH ${STAMP})

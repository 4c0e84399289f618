# Runs the runner's week of day's puzzles in a fresh folder, then holds the files it wrote to `tts-forge check`.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
execute_process(COMMAND ${RUNNER} ${SCRIPT} WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the runner stopped (exit ${rc})\nstdout:\n${out}\nstderr:\n${err}")
endif()
set(files daily-monday.xml daily-friday.xml daily-sunday.xml)
foreach(file ${files})
  if(NOT EXISTS ${WORKDIR}/${file})
    message(FATAL_ERROR "the runner wrote no ${file}\nstderr:\n${err}")
  endif()
endforeach()
execute_process(COMMAND ${FORGE} check ${files} WORKING_DIRECTORY ${WORKDIR}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "tts-forge check refuses the day's puzzles (exit ${rc})\n${out}${err}")
endif()

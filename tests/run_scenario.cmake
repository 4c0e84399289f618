# Runs one scenario script with a private store in a fresh folder and compares its output.
# A script may say "#! store" on a line to be run twice on the same store (a restart), with the
# second run's output in NAME.expected2.
file(REMOVE_RECURSE ${WORKDIR})
file(MAKE_DIRECTORY ${WORKDIR})
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)

function(run_once expected_file)
  execute_process(COMMAND ${RUNNER} --store ${WORKDIR}/store.db ${SCRIPT}
    WORKING_DIRECTORY ${SOURCE_ROOT}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(expected_rc 0)
  if(EXISTS ${dir}/${name}.rc)
    file(READ ${dir}/${name}.rc expected_rc)
    string(STRIP "${expected_rc}" expected_rc)
  endif()
  if(NOT "${rc}" STREQUAL "${expected_rc}")
    message(FATAL_ERROR "exit ${rc}, expected ${expected_rc}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  if(EXISTS ${expected_file})
    file(READ ${expected_file} expected)
    if(NOT "${out}" STREQUAL "${expected}")
      file(WRITE ${WORKDIR}/actual.txt "${out}")
      message(FATAL_ERROR "output differs from ${expected_file}; actual output in ${WORKDIR}/actual.txt\nstderr:\n${err}")
    endif()
  endif()
endfunction()

run_once(${dir}/${name}.expected)
if(EXISTS ${dir}/${name}.expected2)
  run_once(${dir}/${name}.expected2)
endif()

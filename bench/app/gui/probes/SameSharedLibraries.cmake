# Fails unless the programs WORKBENCH and SHAPE name the same shared libraries
# (the NEEDED entries of their dynamic sections, in any order): the start-up
# benchmark's yardstick must load what the workbench loads.
function(needed_libraries program out)
  execute_process(COMMAND ${READELF} --dynamic ${program} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${READELF} could not read ${program}")
  endif()
  string(REGEX MATCHALL "Shared library: \\[[^]]+\\]" entries "${dynamic}")
  list(SORT entries)
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

needed_libraries(${WORKBENCH} workbench)
needed_libraries(${SHAPE} shape)
if(NOT workbench)
  message(FATAL_ERROR "${WORKBENCH} names no shared library")
endif()
if(NOT workbench STREQUAL shape)
  message(FATAL_ERROR "The shared libraries differ:\n  workbench: ${workbench}\n  shape:     ${shape}")
endif()
message(STATUS "Both load: ${workbench}")

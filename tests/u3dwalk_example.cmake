# Runs the README's example on INPUT (box_base.u3d), then on its own copy, then on a text file named
# .u3d, whose "Unexpected format" the example must catch.
#
# Variables: WALK, INPUT, WORK_DIR.

function(walk input output expectedResult)
  execute_process(COMMAND ${WALK} ${input} ${output} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL expectedResult)
    message(FATAL_ERROR "u3dwalk ${input} exited with ${result}, not ${expectedResult}\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/test_script_helpers.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})

walk(${INPUT} ${WORK_DIR}/copy.u3d 0)
set(expected "assembly \"unnamed\"\n  instance \"Box01\"\n    part \"Box01\": 12 triangles\n")
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "u3dwalk printed\n${out}\nnot\n${expected}")
endif()

walk(${WORK_DIR}/copy.u3d ${WORK_DIR}/copy2.u3d 0)
expect_in("${out}" ": 12 triangles" "the structure of the copy")

file(WRITE ${WORK_DIR}/text.u3d "not a U3D file\n")
walk(${WORK_DIR}/text.u3d ${WORK_DIR}/never.u3d 1)
expect_in("${err}" "not a U3D file, or a damaged one (Unexpected format: U3D)" "the message for a text file")
if(EXISTS ${WORK_DIR}/never.u3d)
  message(FATAL_ERROR "a file was written for an input that was not read")
endif()

# Compiles the managed side of the bindings with a test driver and runs it in a real runtime.
# RUNTIME is "java" or "mono". When SKIP holds a reason it prints "skipped: " and the reason, which
# the test's SKIP_REGULAR_EXPRESSION reports as a skipped test.
#
# Variables: RUNTIME, SKIP, LIBRARY (the built libQueltU3D), BINDINGS_DIR, DRIVER, WORK_DIR, and
# JAVAC/JAVA or MCS/MONO.

if(SKIP)
  message("skipped: ${SKIP}")
  return()
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE ";" " " line "${ARGN}")
  message("${line}\n${out}${err}")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "exited with ${result}")
  endif()
  set(out "${out}${err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
get_filename_component(libraryDir ${LIBRARY} DIRECTORY)

if(RUNTIME STREQUAL "java")
  run(${JAVAC} -Xlint:all -Werror -d ${WORK_DIR} ${BINDINGS_DIR}/quelt/QueltU3DJNI.java ${DRIVER})
  run(${JAVA} -Xcheck:jni -cp ${WORK_DIR} QueltU3DBindingsCheck ${LIBRARY})
  # -Xcheck:jni reports misuse of JNI as warnings and goes on; here a warning is a failure.
  string(FIND "${out}" "WARNING" warning)
  if(NOT warning EQUAL -1)
    message(FATAL_ERROR "the JVM's JNI checks warned")
  endif()
elseif(RUNTIME STREQUAL "mono")
  run(${MCS} -warnaserror -out:${WORK_DIR}/QueltU3DBindingsCheck.exe ${BINDINGS_DIR}/QueltU3D.cs ${DRIVER})
  set(ENV{LD_LIBRARY_PATH} "${libraryDir}")
  run(${MONO} --debug ${WORK_DIR}/QueltU3DBindingsCheck.exe)
else()
  message(FATAL_ERROR "unknown runtime ${RUNTIME}")
endif()

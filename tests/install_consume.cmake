# Installs the build into a prefix, moves the prefix elsewhere (so only relative run-time paths and
# relocatable package files can work), then builds and runs an outside project against it, once through
# the CMake package and once through pkg-config. Where JAVAC and JAVA, or MCS and MONO, are given, the
# minimal callers in CALLERS_DIR are compiled and run against the moved tree with the README's commands.
#
# Variables: BUILD_DIR, CONSUMER_DIR, WORK_DIR, INPUT, LIBDIR, SOVERSION, SOURCE_DIR, CXX, CXX_FLAGS,
# LINKER_FLAGS, EXAMPLE_SOURCE (the README's example, built by the outside project too), CALLERS_DIR, and
# JAVAC/JAVA and MCS/MONO (optional).

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT result EQUAL 0)
    string(REPLACE ";" " " line "${ARGN}")
    message(FATAL_ERROR "${line}\nexited with ${result}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/test_script_helpers.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/staged)
file(RENAME ${WORK_DIR}/staged ${WORK_DIR}/prefix)
set(prefix ${WORK_DIR}/prefix)

foreach(library QueltU3D QueltCore QueltIFX)
  if(NOT EXISTS ${prefix}/${LIBDIR}/lib${library}.so.${SOVERSION})
    message(FATAL_ERROR "lib${library}.so.${SOVERSION} is not installed")
  endif()
endforeach()
foreach(header U3D_Reader.hxx U3D_Writer.hxx Base_Reader.hxx ModelData_Model.hxx)
  if(NOT EXISTS ${prefix}/include/QueltU3D/${header})
    message(FATAL_ERROR "${header} is not installed")
  endif()
endforeach()
file(GLOB internals ${prefix}/include/QueltU3D/U3DRM_*.hxx ${prefix}/include/QueltU3D/U3DSchema_*.hxx)
if(internals)
  message(FATAL_ERROR "internal headers are installed: ${internals}")
endif()
file(READ ${prefix}/${LIBDIR}/cmake/QueltU3D/QueltU3DTargets.cmake targets)
string(FIND "${targets}" "${SOURCE_DIR}" at)
if(NOT at EQUAL -1)
  message(FATAL_ERROR "the installed targets name the source tree:\n${targets}")
endif()

# The installed tool finds its libraries through its relative run-time path alone.
run(${prefix}/bin/u3dinfo ${INPUT})
expect_in("${out}" "\"transfer\": true" "the installed u3dinfo's output")

set(configure_args -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${CXX}
  "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
  -DQUELTU3D_EXAMPLE_SOURCE=${EXAMPLE_SOURCE})

run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/package ${configure_args} -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/package)
run(${WORK_DIR}/package/consume ${INPUT})
expect_in("${out}" "part Box01" "the consumer built with the CMake package")
run(${WORK_DIR}/package/walk ${INPUT} ${WORK_DIR}/package/copy.u3d)
expect_in("${out}" "part \"Box01\": 12 triangles" "the README's example built with the CMake package")

set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/pkgconfig ${configure_args} -DQUELTU3D_CONSUMER_PKGCONFIG=ON)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/pkgconfig)
run(${WORK_DIR}/pkgconfig/consume ${INPUT})
expect_in("${out}" "part Box01" "the consumer built through pkg-config")
run(${WORK_DIR}/pkgconfig/walk ${INPUT} ${WORK_DIR}/pkgconfig/copy.u3d)
expect_in("${out}" "part \"Box01\": 12 triangles" "the README's example built through pkg-config")

set(loaded "QueltU3D loaded: reader [Tt]rue, writer [Tt]rue")
set(bindings ${prefix}/share/QueltU3D/bindings)
if(JAVAC AND JAVA)
  run(${JAVAC} -d ${WORK_DIR}/java ${bindings}/quelt/QueltU3DJNI.java ${CALLERS_DIR}/MinimalCaller.java)
  run(${JAVA} -Djava.library.path=${prefix}/${LIBDIR} -cp ${WORK_DIR}/java MinimalCaller)
  if(NOT out MATCHES "${loaded}")
    message(FATAL_ERROR "the Java caller printed: ${out}")
  endif()
endif()
if(MCS AND MONO)
  file(MAKE_DIRECTORY ${WORK_DIR}/cs)
  run(${MCS} -out:${WORK_DIR}/cs/MinimalCaller.exe ${bindings}/QueltU3D.cs ${CALLERS_DIR}/MinimalCaller.cs)
  set(ENV{LD_LIBRARY_PATH} ${prefix}/${LIBDIR})
  run(${MONO} ${WORK_DIR}/cs/MinimalCaller.exe)
  unset(ENV{LD_LIBRARY_PATH})
  if(NOT out MATCHES "${loaded}")
    message(FATAL_ERROR "the C# caller printed: ${out}")
  endif()
endif()

# Install rules shared by the libraries: each library is installed with a versioned SONAME, its public
# headers under include/QueltU3D, and joins the exported set QueltU3DTargets, which the CMake package and
# the pkg-config file describe. A new library target needs one quelt_install_library call.

include(CMakePackageConfigHelpers)

set(QUELTU3D_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/QueltU3D)
set(QUELTU3D_INSTALLED_LIBRARIES "" CACHE INTERNAL "")

# quelt_install_library(target [HEADERS dir...])
function(quelt_install_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS")
  set_target_properties(${target} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${QUELTU3D_SOVERSION}
    INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${target} EXPORT QueltU3DTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  foreach(dir ${arg_HEADERS})
    install(DIRECTORY ${dir}/ DESTINATION ${QUELTU3D_INSTALL_INCLUDEDIR} FILES_MATCHING PATTERN "*.hxx")
  endforeach()
  set(QUELTU3D_INSTALLED_LIBRARIES ${QUELTU3D_INSTALLED_LIBRARIES} ${target} CACHE INTERNAL "")
endfunction()

# quelt_install_tool(target): an executable installed into bin that finds the libraries in ../lib.
function(quelt_install_tool target)
  file(RELATIVE_PATH libFromBin /${CMAKE_INSTALL_BINDIR} /${CMAKE_INSTALL_LIBDIR})
  set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN/${libFromBin}")
  install(TARGETS ${target} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endfunction()

# The package files: QueltU3DConfig.cmake with its version file and targets, and QueltU3D.pc.
function(quelt_install_package)
  install(EXPORT QueltU3DTargets NAMESPACE QueltU3D:: DESTINATION ${QUELTU3D_INSTALL_CMAKEDIR})
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/QueltU3DConfig.cmake.in
    ${PROJECT_BINARY_DIR}/QueltU3DConfig.cmake
    INSTALL_DESTINATION ${QUELTU3D_INSTALL_CMAKEDIR})
  # Before 1.0 a minor version may break compatibility, as the SONAME says.
  if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(compatibility SameMinorVersion)
  else()
    set(compatibility SameMajorVersion)
  endif()
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/QueltU3DConfigVersion.cmake
    COMPATIBILITY ${compatibility})
  install(FILES ${PROJECT_BINARY_DIR}/QueltU3DConfig.cmake ${PROJECT_BINARY_DIR}/QueltU3DConfigVersion.cmake
    DESTINATION ${QUELTU3D_INSTALL_CMAKEDIR})

  # A library comes before the libraries it needs, which were installed before it.
  set(libs "")
  foreach(target ${QUELTU3D_INSTALLED_LIBRARIES})
    set(libs " -l${target}${libs}")
  endforeach()
  set(QUELTU3D_PC_LIBS "${libs}")
  set(QUELTU3D_PC_OCCT_INCLUDE_DIR "${OpenCASCADE_INCLUDE_DIR}")
  # The file names its prefix relative to itself, so the installed tree may be moved.
  file(RELATIVE_PATH QUELTU3D_PC_PREFIX_FROM_PCFILE /${CMAKE_INSTALL_LIBDIR}/pkgconfig /)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/QueltU3D.pc.in ${PROJECT_BINARY_DIR}/QueltU3D.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/QueltU3D.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

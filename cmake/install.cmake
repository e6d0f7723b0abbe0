# What `cmake --install` puts under the prefix for a calling program:
#   include/tvrdtval.h                    the public header
#   lib/libtvrdtval.so.1.70.86            the library, soname libtvrdtval.so.1,
#   lib/libtvrdtval.so.1, libtvrdtval.so  and the links to it
#   lib/pkgconfig/tvrdtval.pc             for pkg-config
#   lib/cmake/tvrdtval/                   for find_package(tvrdtval): tvrdtval::tvrdtval
#   share/java/tvrdtval.jar               the Java binding (talverin.jni.DtVal)
#   bin/tvrdtval-check                    the example caller
# The folders follow GNUInstallDirs (lib may be lib64 or lib/<triplet>).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# The soname carries the major version: a caller built against 1.x loads any
# later 1.x.
set_target_properties(tvrdtval PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})

install(TARGETS tvrdtval EXPORT tvrdtvalTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES ${CMAKE_SOURCE_DIR}/checklib/core/include/tvrdtval.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(TVR_CMAKE_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tvrdtval)
install(EXPORT tvrdtvalTargets NAMESPACE tvrdtval:: DESTINATION ${TVR_CMAKE_PACKAGE_DIR})
configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/tvrdtvalConfig.cmake.in
                              ${CMAKE_BINARY_DIR}/tvrdtvalConfig.cmake
                              INSTALL_DESTINATION ${TVR_CMAKE_PACKAGE_DIR})
write_basic_package_version_file(${CMAKE_BINARY_DIR}/tvrdtvalConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/tvrdtvalConfig.cmake ${CMAKE_BINARY_DIR}/tvrdtvalConfigVersion.cmake
        DESTINATION ${TVR_CMAKE_PACKAGE_DIR})

# The pkg-config file finds the prefix from its own folder, so that the tree
# can be installed under any prefix (cmake --install --prefix) or moved.
set(TVR_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(TVR_PC_PREFIX_FROM_PCDIR "")
  set(TVR_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
  file(RELATIVE_PATH TVR_PC_PREFIX_FROM_PCDIR /prefix/${TVR_PC_DIR} /prefix)
  string(REGEX REPLACE "/$" "" TVR_PC_PREFIX_FROM_PCDIR "${TVR_PC_PREFIX_FROM_PCDIR}")
  set(TVR_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(TVR_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(TVR_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${CMAKE_SOURCE_DIR}/cmake/tvrdtval.pc.in ${CMAKE_BINARY_DIR}/tvrdtval.pc @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/tvrdtval.pc DESTINATION ${TVR_PC_DIR})

if(TARGET tvrdtval_jar)
  get_target_property(_tvr_jar_file tvrdtval_jar JAR_FILE)
  install(FILES ${_tvr_jar_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/java)
endif()

if(TARGET tvrdtval-check)
  file(RELATIVE_PATH _tvr_bin_to_lib /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(tvrdtval-check PROPERTIES INSTALL_RPATH "\$ORIGIN/${_tvr_bin_to_lib}")
  install(TARGETS tvrdtval-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The install test: installs into a folder of the build tree and builds a small
# C program against it twice, through pkg-config and through find_package, and
# runs both, and the installed example caller. In the sanitizer build the
# library needs the sanitizer runtimes, which a program links, not a library:
# the consumers are built with the same sanitizer options and, with clang, link
# its C++ part of the runtime and the C++ library as a C++ program would (an
# installed release build needs none of this).
if(NOT TVR_TESTS)
  return()
endif()
set(_tvr_consumer_flags "")
set(_tvr_consumer_libs "")
if(TVR_SANITIZE)
  set(_tvr_consumer_flags "-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
  if(CMAKE_C_COMPILER_ID MATCHES "Clang")
    set(_tvr_consumer_libs "-fsanitize-link-c++-runtime -lstdc++")
  endif()
endif()
add_test(NAME install_and_consume
         COMMAND ${CMAKE_COMMAND}
                 -DBUILD_DIR=${CMAKE_BINARY_DIR}
                 -DWORK=${CMAKE_BINARY_DIR}/install-test
                 -DCONSUMER_DIR=${CMAKE_SOURCE_DIR}/tests/install
                 -DSAMPLE=${CMAKE_SOURCE_DIR}/tests/data/dua_valid.txt
                 -DC_COMPILER=${CMAKE_C_COMPILER}
                 "-DCONSUMER_FLAGS=${_tvr_consumer_flags}"
                 "-DCONSUMER_LIBS=${_tvr_consumer_libs}"
                 -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                 -DVERSION=${PROJECT_VERSION}
                 -DJAVA=$<TARGET_EXISTS:tvrdtval_jar>
                 -P ${CMAKE_SOURCE_DIR}/tests/install/run_install_test.cmake)

# The packager's build: the library alone, configured without the test
# frameworks in a build of its own, installed and consumed the same way. Once,
# in the build without sanitizers; it starts early, since it compiles the
# library once more.
if(NOT TVR_SANITIZE)
  add_test(NAME library_build_without_test_frameworks
           COMMAND ${CMAKE_COMMAND}
                   -DSOURCE_DIR=${CMAKE_SOURCE_DIR}
                   -DWORK=${CMAKE_BINARY_DIR}/bare-build-test
                   -DGENERATOR=${CMAKE_GENERATOR}
                   -DCXX_COMPILER=${CMAKE_CXX_COMPILER}
                   -DCONSUMER_DIR=${CMAKE_SOURCE_DIR}/tests/install
                   -DSAMPLE=${CMAKE_SOURCE_DIR}/tests/data/dua_valid.txt
                   -DC_COMPILER=${CMAKE_C_COMPILER}
                   -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
                   -DVERSION=${PROJECT_VERSION}
                   -DJAVA=$<TARGET_EXISTS:tvrdtval_jar>
                   -P ${CMAKE_SOURCE_DIR}/tests/install/run_bare_build_test.cmake)
  set_tests_properties(library_build_without_test_frameworks PROPERTIES COST 1000 TIMEOUT 600)
endif()

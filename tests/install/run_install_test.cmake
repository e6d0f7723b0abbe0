cmake_minimum_required(VERSION 3.20...3.25)
# Installs the build tree into WORK/prefix, checks what was installed, builds
# consumer.c against it through pkg-config and through find_package, and runs
# both programs and the installed example caller.

include(${CMAKE_CURRENT_LIST_DIR}/run_command.cmake)

set(prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

# The installed files, and the soname that carries the major version.
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
set(expected include/tvrdtval.h ${LIBDIR}/libtvrdtval.so.${VERSION} ${LIBDIR}/libtvrdtval.so.${major}
             ${LIBDIR}/libtvrdtval.so ${LIBDIR}/pkgconfig/tvrdtval.pc
             ${LIBDIR}/cmake/tvrdtval/tvrdtvalConfig.cmake ${LIBDIR}/cmake/tvrdtval/tvrdtvalConfigVersion.cmake
             bin/tvrdtval-check)
if(JAVA)
  list(APPEND expected share/java/tvrdtval.jar)
endif()
foreach(f IN LISTS expected)
  if(NOT EXISTS ${prefix}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
run(objdump -p ${prefix}/${LIBDIR}/libtvrdtval.so.${VERSION})
if(NOT run_output MATCHES "SONAME +libtvrdtval\\.so\\.${major}\n")
  message(FATAL_ERROR "soname is not libtvrdtval.so.${major}:\n${run_output}")
endif()

# CONSUMER_FLAGS and CONSUMER_LIBS: the sanitizer build's compile and link
# options (empty in a normal build).
separate_arguments(flags UNIX_COMMAND "${CONSUMER_FLAGS}")
separate_arguments(libs UNIX_COMMAND "${CONSUMER_LIBS}")
set(expected_output "tvrdtval ${VERSION}: 1 error VOSZv99, length 105\n")

# Through pkg-config.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run(pkg-config --cflags --libs tvrdtval)
separate_arguments(pc_flags UNIX_COMMAND "${run_output}")
run(${C_COMPILER} -std=c99 -Wall -Wextra -pedantic -Werror ${flags} ${CONSUMER_DIR}/consumer.c ${pc_flags}
    ${libs} -Wl,-rpath,${prefix}/${LIBDIR} -o ${WORK}/consumer_pkgconfig)
run(${WORK}/consumer_pkgconfig)
if(NOT run_output STREQUAL expected_output)
  message(FATAL_ERROR "pkg-config consumer printed:\n${run_output}")
endif()

# Through find_package.
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK}/consumer_build -G Ninja
    -DCMAKE_C_COMPILER=${C_COMPILER} "-DCMAKE_C_FLAGS=${CONSUMER_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CONSUMER_FLAGS}" "-DCMAKE_C_STANDARD_LIBRARIES=${CONSUMER_LIBS}"
    -DCMAKE_PREFIX_PATH=${prefix})
run(${CMAKE_COMMAND} --build ${WORK}/consumer_build)
run(${WORK}/consumer_build/consumer)
if(NOT run_output STREQUAL expected_output)
  message(FATAL_ERROR "find_package consumer printed:\n${run_output}")
endif()

# The installed example caller finds the installed library.
run(${prefix}/bin/tvrdtval-check --procedure dua --timestamp 20190615120000 ${SAMPLE})

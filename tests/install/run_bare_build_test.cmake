cmake_minimum_required(VERSION 3.20...3.25)
# The library build of a packager: configures the sources (SOURCE_DIR) with
# TVR_TESTS=OFF and TVR_BENCH=OFF in WORK/build while GoogleTest and Google
# Benchmark are out of reach (their packages cannot be found, and their headers
# are shadowed by headers that stop the compiler), builds it, and runs the
# install test on that build: library, header, jar (JAVA) and example caller
# installed and consumed. The build compiles fastest (Debug without debugging
# information): the options, not the optimisation, are under test.

include(${CMAKE_CURRENT_LIST_DIR}/run_command.cmake)

file(REMOVE_RECURSE ${WORK})
set(hidden ${WORK}/hidden-frameworks)
foreach(header gtest/gtest.h gmock/gmock.h benchmark/benchmark.h)
  file(WRITE ${hidden}/${header} "#error \"${header}: the library build must not need the test frameworks\"\n")
endforeach()

cmake_host_system_information(RESULT jobs QUERY NUMBER_OF_LOGICAL_CORES)

set(build ${WORK}/build)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Debug
    -DCMAKE_C_FLAGS_DEBUG=-O0 -DCMAKE_CXX_FLAGS_DEBUG=-O0
    -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DTVR_TESTS=OFF -DTVR_BENCH=OFF
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    "-DCMAKE_CXX_FLAGS=-I${hidden}" "-DCMAKE_C_FLAGS=-I${hidden}")
run(${CMAKE_COMMAND} --build ${build} -j ${jobs})

set(BUILD_DIR ${build})
set(WORK ${WORK}/install)
include(${CMAKE_CURRENT_LIST_DIR}/run_install_test.cmake)

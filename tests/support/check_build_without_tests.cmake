cmake_minimum_required(VERSION 3.20...3.25)
# What a build configured without the tests compiles of tests/: configures the
# sources (SOURCE_DIR) with TVR_TESTS=OFF and GoogleTest out of reach in
# WORK (a target linking GoogleTest would stop the configure), once with the
# benchmarks (when BENCH is on: Google Benchmark must be there) and once
# without, and reads the targets from CMake's file API. Without the benchmarks
# no target compiles a file of tests/; with them only the record kit
# (tvr_recordkit) does, whose record builders the benchmarks run.

include(${CMAKE_CURRENT_LIST_DIR}/../install/run_command.cmake)

# The targets of the build in `build` that compile a source under tests/, into
# the variable `out`.
function(targets_compiling_tests build out)
  set(reply ${build}/.cmake/api/v1/reply)
  file(GLOB index ${reply}/index-*.json)
  file(READ ${index} json)
  string(JSON codemodel_file GET "${json}" reply codemodel-v2 jsonFile)
  file(READ ${reply}/${codemodel_file} codemodel)
  string(JSON targets GET "${codemodel}" configurations 0 targets)
  string(JSON last LENGTH "${targets}")
  math(EXPR last "${last} - 1")
  set(found "")
  foreach(i RANGE ${last})
    string(JSON name GET "${targets}" ${i} name)
    string(JSON target_file GET "${targets}" ${i} jsonFile)
    file(READ ${reply}/${target_file} target)
    string(JSON sources ERROR_VARIABLE no_sources GET "${target}" sources)
    if(no_sources)
      continue()
    endif()
    string(JSON source_count LENGTH "${sources}")
    if(source_count EQUAL 0)
      continue()
    endif()
    math(EXPR source_last "${source_count} - 1")
    foreach(s RANGE ${source_last})
      string(JSON path GET "${sources}" ${s} path)
      if(path MATCHES "^tests/")
        list(APPEND found ${name})
        break()
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
set(failed "")
set(bench_settings OFF)
if(BENCH)
  list(APPEND bench_settings ON)
endif()
foreach(bench ${bench_settings})
  set(build ${WORK}/bench-${bench})
  file(WRITE ${build}/.cmake/api/v1/query/codemodel-v2 "")
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
      -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
      -DTVR_TESTS=OFF -DTVR_BENCH=${bench} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
  targets_compiling_tests(${build} found)
  set(expected "")
  if(bench)
    set(expected tvr_recordkit)
  endif()
  if(NOT "${found}" STREQUAL "${expected}")
    string(APPEND failed "TVR_BENCH=${bench}: the targets compiling files of tests/ are \"${found}\", "
                         "expected \"${expected}\"\n")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "a build without the tests compiles more of tests/ than the benchmarks need:\n${failed}")
endif()

# Installs the build, moves the installation, and builds and runs the consumer against it: once
# asking for the project's version and once for any, each time with the checkout on the prefix
# path before the installation, where it must not pass for the package. Last, it asks for a
# component.
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGV} COMMAND_ERROR_IS_FATAL ANY)
endfunction()

set(work ${BUILD}/tests/package)
file(REMOVE_RECURSE ${work})

# A header that an earlier model left among the generated ones is not part of the build.
if(NOT EXISTS ${STRAY_FOLDER}/AP242.h)
  message(FATAL_ERROR "${STRAY_FOLDER} is not where the generated headers are")
endif()
set(stray ${STRAY_FOLDER}/Stray.h)
file(WRITE ${stray} "// Left behind by an earlier build.\n")
execute_process(
  COMMAND ${CMAKE_COMMAND} --install ${BUILD} --config ${CONFIG} --prefix ${work}/installed
  OUTPUT_QUIET
  RESULT_VARIABLE failed)
file(REMOVE ${stray})
if(failed)
  message(FATAL_ERROR "The install failed: ${failed}")
endif()
file(GLOB_RECURSE installedStrays ${work}/installed/Stray.h)
if(installedStrays OR NOT EXISTS ${work}/installed/include/KivAP/AP242.h)
  message(FATAL_ERROR "The installed headers lack AP242.h or have a stray: ${installedStrays}")
endif()
set(moved ${work}/moved)
file(RENAME ${work}/installed ${moved})

foreach(version IN ITEMS "${VERSION}" "")
  if(version)
    set(build ${work}/build-${version})
  else()
    set(build ${work}/build-any)
  endif()
  # The programs go to bin/, where Windows finds the DLLs. The prefix path is a list, so this
  # call cannot go through run().
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CONSUMER} -B ${build} -G ${GENERATOR}
      "-DCMAKE_PREFIX_PATH=${SOURCE};${moved}"
      -DKIVAP_VERSION=${version}
      -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=$<1:${moved}/bin>
      -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
      -DCMAKE_CXX_COMPILER=${COMPILER}
      -DCMAKE_CXX_FLAGS=${FLAGS}
    COMMAND_ERROR_IS_FATAL ANY)
  file(STRINGS ${build}/CMakeCache.txt found REGEX "^KivAP_DIR:")
  string(REGEX REPLACE "^[^=]*=" "" found "${found}")
  cmake_path(IS_PREFIX moved "${found}" NORMALIZE inMoved)
  if(NOT inMoved)
    message(FATAL_ERROR "Asked for version '${version}', the consumer found ${found}")
  endif()
  run(${CMAKE_COMMAND} --build ${build} --config ${CONFIG})
  run(${EMULATOR} ${moved}/bin/consumer${SUFFIX})
  run(${EMULATOR} ${moved}/bin/by_name_only${SUFFIX})
endforeach()

# The package has no components. Each case: a request, whether configuring succeeds, and what the
# output has to say. A request that fails defines no target, so that a host can fall back on another
# way to take KivAP in.
set(components ${work}/components)
set(cases
  "REQUIRED COMPONENTS Foo" FALSE "KivAP has no components, but the caller requires: Foo"
  "REQUIRED OPTIONAL_COMPONENTS Foo" TRUE "KivAP::KivAP is defined"
  "COMPONENTS Foo" TRUE "KivAP::KivAP is not defined")
while(cases)
  list(POP_FRONT cases request succeeds expected)
  file(WRITE ${components}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\n"
    "project(Components NONE)\nfind_package(KivAP ${request})\n"
    "if(TARGET KivAP::KivAP)\n  message(STATUS \"KivAP::KivAP is defined\")\n"
    "else()\n  message(STATUS \"KivAP::KivAP is not defined\")\nendif()\n")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${components} -B ${components}/build -G ${GENERATOR}
      -DCMAKE_PREFIX_PATH=${moved}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")  # CMake breaks long messages into lines.
  string(FIND "${output}" "${expected}" found)
  set(succeeded FALSE)
  if(failed EQUAL 0)
    set(succeeded TRUE)
  endif()
  if(NOT succeeded STREQUAL succeeds OR found EQUAL -1)
    message(FATAL_ERROR "find_package(KivAP ${request}) should give '${expected}': ${output}")
  endif()
endwhile()

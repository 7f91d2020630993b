# Configures a copy of the sources after changes that a maintainer may leave in them. First files
# in KivBase's public folder: what editors leave there stays out of the package, and a new header
# is reached through the umbrella header. Then a RESOURCES that names no schema added before, which
# has to stop configuring with one error that says so.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/CopySources.cmake)
copy_sources(${BUILD}/tests/configuring)

# Configures the copy; the output goes to `output`, with its line breaks made spaces, since CMake
# breaks long messages into lines.
function(configure succeeded)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${sources} -B ${tree} -G ${GENERATOR}
      -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
      -DCMAKE_CXX_COMPILER=${COMPILER} -DBUILD_TESTING=OFF
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  set(output "${output}" PARENT_SCOPE)
  if(result EQUAL 0)
    set(${succeeded} TRUE PARENT_SCOPE)
  else()
    set(${succeeded} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(folder ${sources}/platform/base/include/KivBase)
file(CREATE_LINK ${folder}/KivNowhere.h "${folder}/.#KivLog.h" SYMBOLIC)  # Emacs's lock file
file(WRITE ${folder}/.notes.h "// A maintainer's notes.\n")
file(WRITE ${folder}/KivProbe.h "#pragma once\n\nint KivProbe();\n")
configure(succeeded)
if(NOT succeeded)
  message(FATAL_ERROR "With editors' files and a new header in KivBase's folder: ${output}")
endif()
file(READ ${tree}/platform/base/include/KivBase/KivBase.h umbrella)
string(FIND "${umbrella}" "#include <KivBase/KivProbe.h>\n" probe)
string(FIND "${umbrella}" "<KivBase/." hidden)
if(probe EQUAL -1 OR NOT hidden EQUAL -1)
  message(FATAL_ERROR "The umbrella should include KivProbe.h and no hidden file:\n${umbrella}")
endif()
# The install script that configuring wrote names each file that it installs.
file(READ ${tree}/cmake_install.cmake install)
string(FIND "${install}" "/KivBase/KivProbe.h\"" probe)
string(FIND "${install}" "/KivBase/." hidden)
if(probe EQUAL -1 OR NOT hidden EQUAL -1)
  message(FATAL_ERROR "The install should have KivProbe.h and no hidden file, unlike "
    "${tree}/cmake_install.cmake")
endif()
file(REMOVE "${folder}/.#KivLog.h" ${folder}/.notes.h ${folder}/KivProbe.h)

# Each case: a file of the copy, a text in it, what the text becomes, and what configuring says.
set(cases
  library/CMakeLists.txt "RESOURCES STEP_IR_AIC" "RESOURCES STEP_IR_AIX"
  "RESOURCES is STEP_IR_AIX, but it must name a schema added before this one"
  CMakeLists.txt "add_subdirectory(platform/resources)\nadd_subdirectory(library)"
  "add_subdirectory(library)\nadd_subdirectory(platform/resources)"
  "RESOURCES is STEP_IR_AIC, but it must name a schema added before this one")
while(cases)
  list(POP_FRONT cases file text changed expected)
  file(READ ${sources}/${file} sound)
  string(REPLACE "${text}" "${changed}" faulty "${sound}")
  if(faulty STREQUAL sound)
    message(FATAL_ERROR "${file} has no '${text}'")
  endif()
  file(WRITE ${sources}/${file} "${faulty}")
  configure(succeeded)
  file(WRITE ${sources}/${file} "${sound}")

  string(REGEX MATCHALL "CMake Error" errors "${output}")
  list(LENGTH errors errorCount)
  string(FIND "${output}" "${expected}" found)
  if(succeeded OR NOT errorCount EQUAL 1 OR found EQUAL -1)
    message(FATAL_ERROR "Expected one error, '${expected}'; got: ${output}")
  endif()
endwhile()

# Configures a copy of the sources after changes that a maintainer may leave in them. First files
# in KivBase's public folder and in a schema's: what editors leave there stays out of the package
# and of the model, and a new header is reached through the umbrella header. Then mistakes in the
# calls of the build's functions, each of which has to stop configuring with one error that says
# what is wrong.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/CopySources.cmake)
copy_sources(${BUILD}/tests/configuring)

# Configures the copy. Sets `result`, and `output` with its line breaks made spaces, since CMake
# breaks long messages into lines.
function(configure)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${sources} -B ${tree} -G ${GENERATOR}
      -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN}
      -DCMAKE_CXX_COMPILER=${COMPILER} -DBUILD_TESTING=OFF
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  string(REGEX REPLACE "[ \n]+" " " output "${output}")
  set(output "${output}" PARENT_SCOPE)
  set(result ${result} PARENT_SCOPE)
endfunction()

set(folder ${sources}/platform/base/include/KivBase)
set(models ${sources}/schemas/config_control_design)
file(CREATE_LINK ${folder}/KivNowhere.h "${folder}/.#KivLog.h" SYMBOLIC)  # Emacs's lock file
file(CREATE_LINK ${models}/nowhere.model "${models}/.#entities.model" SYMBOLIC)
file(WRITE ${folder}/.notes.h "// A maintainer's notes.\n")
file(WRITE ${models}/.notes.model "entity NOTED\n")
file(WRITE ${folder}/KivProbe.h "#pragma once\n\nint KivProbe();\n")
configure()
if(NOT result EQUAL 0)
  message(FATAL_ERROR "With editors' files in KivBase's and a schema's folder, and a new header in "
    "KivBase's: ${output}")
endif()
# Each file that configuring wrote, a name that it must have, and how it would name a hidden file:
# the umbrella header and the install script, which names each file that it installs, with the new
# header; the list of the models that the schema's generation reads, with its entities.
set(written
  platform/base/include/KivBase/KivBase.h "#include <KivBase/KivProbe.h>\n" "<KivBase/."
  cmake_install.cmake "/KivBase/KivProbe.h\"" "/KivBase/."
  library/CONFIG_CONTROL_DESIGN.models "/config_control_design/entities.model"
  "/config_control_design/.")
while(written)
  list(POP_FRONT written file probe hidden)
  file(READ ${tree}/${file} text)
  string(FIND "${text}" "${probe}" probeAt)
  string(FIND "${text}" "${hidden}" hiddenAt)
  if(probeAt EQUAL -1 OR NOT hiddenAt EQUAL -1)
    message(FATAL_ERROR "${tree}/${file} should have '${probe}' and no '${hidden}'")
  endif()
endwhile()
file(REMOVE "${folder}/.#KivLog.h" ${folder}/.notes.h ${folder}/KivProbe.h
  "${models}/.#entities.model" ${models}/.notes.model)

# Each case: a file of the copy, a text in it, what the text becomes, and what configuring says.
set(cases
  library/CMakeLists.txt "RESOURCES STEP_IR_AIC" "RESOURCES STEP_IR_AIX"
  "RESOURCES is STEP_IR_AIX, but it must name a schema added before this one"
  CMakeLists.txt "add_subdirectory(platform/resources)\nadd_subdirectory(library)"
  "add_subdirectory(library)\nadd_subdirectory(platform/resources)"
  "RESOURCES is STEP_IR_AIC, but it must name a schema added before this one"
  library/CMakeLists.txt "RESOURCES STEP_IR_AIC" "RESOURCE STEP_IR_AIC"
  "kivap_add_schema(CONFIG_CONTROL_DESIGN): unknown argument RESOURCE"
  library/CMakeLists.txt "RESOURCES STEP_IR_AIC" "RESOURCES"
  "kivap_add_schema(CONFIG_CONTROL_DESIGN): RESOURCES needs a value"
  library/CMakeLists.txt "AFTER \${earlierFolders})" "AFTER \${earlierFolders} HEADERS CCD.h)"
  "kivap_add_schema(CONFIG_CONTROL_DESIGN): HEADERS is no folder with model files"
  platform/resources/CMakeLists.txt "NAMESPACES STEP_IR_AIC" "NAMESPACE STEP_IR_AIC"
  "kivap_add_library(KivIRAIC): unknown argument NAMESPACE")
while(cases)
  list(POP_FRONT cases file text changed expected)
  file(READ ${sources}/${file} sound)
  string(REPLACE "${text}" "${changed}" faulty "${sound}")
  if(faulty STREQUAL sound)
    message(FATAL_ERROR "${file} has no '${text}'")
  endif()
  file(WRITE ${sources}/${file} "${faulty}")
  configure()
  file(WRITE ${sources}/${file} "${sound}")

  string(REGEX MATCHALL "CMake Error" errors "${output}")
  list(LENGTH errors errorCount)
  string(FIND "${output}" "${expected}" found)
  if(result EQUAL 0 OR NOT errorCount EQUAL 1 OR found EQUAL -1)
    message(FATAL_ERROR "Expected one error, '${expected}'; got: ${output}")
  endif()
endwhile()

# Generates the classes in a copy of the sources, then gives the resources' model each name that
# the build expects wrong in turn. Every time the generation must fail, name the fault once with its
# place, and leave every generated file as it was: a schema's run must not take its includes or its
# visitor's base from a model that the build refuses. Only the generation is built, which is all
# that this looks at.
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGV} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

# The file names and contents of every schema's output, as one list.
function(take_snapshot tree result)
  file(GLOB_RECURSE files LIST_DIRECTORIES false
    ${tree}/library/generated/* ${tree}/platform/resources/generated/*)
  list(SORT files)
  set(snapshot "")
  foreach(file IN LISTS files)
    file(SHA256 ${file} hash)
    list(APPEND snapshot "${file} ${hash}")
  endforeach()
  set(${result} "${snapshot}" PARENT_SCOPE)
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/CopySources.cmake)
copy_sources(${BUILD}/tests/refused-resources)

# With a build type that CMake has no flags for, nothing is optimised. Compiling the generator is
# most of this test's time, and takes half as long so; its runs write the same files.
run(${CMAKE_COMMAND} -S ${sources} -B ${tree} -G Ninja -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
  -DCMAKE_CXX_COMPILER=${COMPILER} -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF)
run(${CMAKE_COMMAND} --build ${tree} --target kivap-generate)
if(NOT EXISTS ${tree}/library/generated/AP242/include/KivAP/AP242_Entities.h)
  message(FATAL_ERROR "${tree} has not the generated files where this test looks for them")
endif()
take_snapshot(${tree} before)

set(model ${sources}/platform/resources/schema.model)
file(READ ${model} sound)
# Each case: a line of the model, what it becomes, and the fault that the build has to name.
set(cases
  "  library KivIRAIC\n" "  library KivRes\n"
  "schema.model:5: the library is KivRes here, but the build expects KivIRAIC"
  "  header KivIRAIC.h\n" "  header Res.h\n"
  "schema.model:6: the header is Res.h here, but the build expects KivIRAIC.h"
  "  visitor EXPRESS_CLASSES_IRAIC_Visitor\n" "  visitor V\n"
  "schema.model:7: the visitor is V here, but the build expects EXPRESS_CLASSES_IRAIC_Visitor")
while(cases)
  list(POP_FRONT cases line wrongLine fault)
  string(REPLACE "${line}" "${wrongLine}" faulty "${sound}")
  if(faulty STREQUAL sound)
    message(FATAL_ERROR "The resources' model has no line '${line}'")
  endif()
  file(WRITE ${model} "${faulty}")

  execute_process(COMMAND ${CMAKE_COMMAND} --build ${tree} --target kivap-generate -- -k 0
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  string(REGEX MATCHALL "schema\\.model:[0-9]+:" faults "${output}")
  list(LENGTH faults faultCount)
  string(FIND "${output}" "/platform/resources/${fault}\n" found)
  if(result EQUAL 0 OR NOT faultCount EQUAL 1 OR found EQUAL -1)
    message(FATAL_ERROR "Expected one fault, '${fault}', and a failed build; got:\n${output}")
  endif()
  take_snapshot(${tree} after)
  if(NOT after STREQUAL before)
    message(FATAL_ERROR "The generated files changed after the fault '${fault}'")
  endif()
endwhile()

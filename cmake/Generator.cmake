# The generator has to run on the build machine, so a cross build makes it in a build of its own,
# with that machine's default compiler.
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(KIVAP_GENERATOR ${PROJECT_BINARY_DIR}/generator/kivap-generator)
  if(CMAKE_HOST_WIN32)
    string(APPEND KIVAP_GENERATOR .exe)
  endif()
  ExternalProject_Add(kivap-generator
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/generator
    BINARY_DIR ${PROJECT_BINARY_DIR}/generator
    CONFIGURE_COMMAND
      ${CMAKE_COMMAND} -E env --unset=CXX --unset=CXXFLAGS --unset=LDFLAGS
                              --unset=CMAKE_TOOLCHAIN_FILE
      ${CMAKE_COMMAND} -G ${CMAKE_GENERATOR} -S <SOURCE_DIR> -B <BINARY_DIR>
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR>
    BUILD_ALWAYS ON
    BUILD_BYPRODUCTS ${KIVAP_GENERATOR}
    INSTALL_COMMAND "")
  # The target builds the program, and the file tells when it has changed.
  set(KIVAP_GENERATOR_DEPENDS kivap-generator ${KIVAP_GENERATOR})
else()
  add_subdirectory(generator)
  # The name of an executable target stands for its file, in a command and as a dependency.
  set(KIVAP_GENERATOR kivap-generator)
  set(KIVAP_GENERATOR_DEPENDS kivap-generator)
endif()

# Runs the generator for every schema and compiles none of its output.
add_custom_target(kivap-generate)

# Generates the classes of a schema and compiles them into a library.
#
#   MODELS             the folder of the schema's *.model files
#   RESOURCES          the schema which it builds on, if any, added before it; then it gets a
#                      utility
#   HEADER             the name of the header that hosts include, if the model sets it
#   VISITOR            the visitor's name, if the model sets it
#   ENTITY_SOURCES     the number of sources to spread the entity classes over
#   FIRST_TYPE_NUMBER  if the build numbers the types: the number of the first type of the first
#                      schema; those of the later schemas go on from it
#   AFTER              with FIRST_TYPE_NUMBER, the folders of the schemas whose types come first
function(kivap_add_schema target schema)
  set(oneValueKeywords MODELS RESOURCES HEADER VISITOR ENTITY_SOURCES FIRST_TYPE_NUMBER)
  cmake_parse_arguments(PARSE_ARGV 2 ARG "" "${oneValueKeywords}" "AFTER")
  kivap_check_arguments("kivap_add_schema(${schema})" "${oneValueKeywords}")
  if(NOT ARG_HEADER)
    set(ARG_HEADER ${schema}.h)
  endif()
  if(NOT ARG_VISITOR)
    set(ARG_VISITOR ${schema}_Visitor)
  endif()

  # The generator checks that the model agrees on the names of the library and of the files, which
  # are needed here.
  set(options --library ${target} --header ${ARG_HEADER} --visitor ${ARG_VISITOR})
  if(ARG_AFTER AND NOT ARG_FIRST_TYPE_NUMBER)
    message(FATAL_ERROR "kivap_add_schema(${schema}): AFTER needs FIRST_TYPE_NUMBER")
  endif()
  if(ARG_FIRST_TYPE_NUMBER)
    list(APPEND options --first-type-number ${ARG_FIRST_TYPE_NUMBER})
    foreach(folder IN LISTS ARG_AFTER)
      list(APPEND options --after ${folder})
    endforeach()
  endif()

  # This run takes the resources' names from their model, which only their own run checks against
  # the build. So it waits for that run, and a model that the build refuses lends it nothing.
  set(resourcesFolder "")
  if(ARG_RESOURCES)
    set(resourcesRun kivap-generate-${ARG_RESOURCES})
    if(NOT TARGET ${resourcesRun})
      message(FATAL_ERROR "kivap_add_schema(${schema}): RESOURCES is ${ARG_RESOURCES}, but it must "
        "name a schema added before this one")
    endif()
    get_target_property(resourcesFolder ${resourcesRun} KIVAP_MODELS)
  endif()

  set(models "")
  foreach(folder IN ITEMS ${ARG_MODELS} ${resourcesFolder} ${ARG_AFTER})
    kivap_hand_written_files(found ${folder} .model)
    # A list takes every word up to the next keyword, so a misspelt keyword after AFTER would be
    # taken for a folder.
    if(NOT found)
      message(FATAL_ERROR "kivap_add_schema(${schema}): ${folder} is no folder with model files")
    endif()
    list(APPEND models ${found})
  endforeach()

  # This changes when a model is removed, which none of the remaining ones would show.
  set(modelList ${CMAKE_CURRENT_BINARY_DIR}/${schema}.models)
  file(CONFIGURE OUTPUT ${modelList} CONTENT "@models@\n" @ONLY)

  set(output ${CMAKE_CURRENT_BINARY_DIR}/generated/${schema})
  set(headers ${output}/include/${target}/${ARG_HEADER})
  set(sources "")
  set(stems ${schema}_Enumerations ${schema}_Selects ${schema}_Factory ${ARG_VISITOR})
  if(ARG_RESOURCES)
    list(APPEND stems ${schema}_Utility)
  endif()
  foreach(stem IN LISTS stems)
    list(APPEND headers ${output}/include/${target}/${stem}.h)
    list(APPEND sources ${output}/src/${stem}.cpp)
  endforeach()
  foreach(n RANGE 1 ${ARG_ENTITY_SOURCES})
    list(APPEND sources ${output}/src/${schema}_Entities${n}.cpp)
  endforeach()
  list(APPEND headers ${output}/include/${target}/${schema}_Entities.h)
  set(nameMaps ${output}/src/${schema}_NameMaps.inc)

  # The generator leaves unchanged files alone, so a stamp has to tell when it last ran.
  add_custom_command(
    OUTPUT ${output}/stamp
    BYPRODUCTS ${headers} ${sources} ${nameMaps}
    COMMAND ${KIVAP_GENERATOR}
      ${output} ${ARG_ENTITY_SOURCES} ${ARG_MODELS} ${resourcesFolder} ${options}
    COMMAND ${CMAKE_COMMAND} -E touch ${output}/stamp
    DEPENDS ${KIVAP_GENERATOR_DEPENDS} ${models} ${modelList}
    COMMENT "Generating the classes of ${schema}"
    VERBATIM)
  add_custom_target(kivap-generate-${schema} DEPENDS ${output}/stamp)
  set_target_properties(kivap-generate-${schema} PROPERTIES KIVAP_MODELS ${ARG_MODELS})
  if(ARG_RESOURCES)
    add_dependencies(kivap-generate-${schema} ${resourcesRun})
  endif()
  add_dependencies(kivap-generate kivap-generate-${schema})
  add_dependencies(${target} kivap-generate-${schema})

  target_sources(${target} PRIVATE ${sources})
  # Named one by one, so that an install leaves behind what an earlier model left in the folder.
  target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${output}/include FILES ${headers})
  target_include_directories(${target} PRIVATE ${output}/src)

  # A generated factory calls the registration loop. It is not exported: each library has its own.
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/library/Registration.cpp)
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/library)
endfunction()

# Writes the library's one source with statics that need code to set them up, so that they come
# to life in the order of the schemas: first the enumerations' name maps, schema by schema, then
# the factories, which register the schemas. C++ initialises the statics of one source in the order
# of their definitions and destroys them in reverse, whatever the order of linking.
function(kivap_add_load_order target)
  set(includes "")
  set(nameMaps "")
  set(factories "")
  foreach(schema IN LISTS ARGN)
    string(APPEND includes "#include <${target}/${schema}_Factory.h>\n")
    string(APPEND nameMaps "#include \"${schema}_NameMaps.inc\"\n")
    string(APPEND factories "namespace ${schema} {\n"
      "${schema}_Factory* ${schema}_Factory::instance = GetInstance();\n}\n")
  endforeach()
  string(STRIP "${factories}" factories)  # The template's last line brings the line break.
  set(source ${CMAKE_CURRENT_BINARY_DIR}/generated/LoadOrder.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/LoadOrder.cpp.in ${source} @ONLY)
  target_sources(${target} PRIVATE ${source})
endfunction()

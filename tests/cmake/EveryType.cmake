# Makes one source per schema that names each of its entity classes for schemas/EveryTypeTest.cpp.
# The names are taken straight from the models, so that the test does not lean on the generator.
# Like the generator, it reads every model file of the folder, whichever declares an entity.
function(kivap_list_types schema folder header visitor)
  kivap_hand_written_files(models ${PROJECT_SOURCE_DIR}/${folder} .model)
  set(declarations "")
  foreach(model IN LISTS models)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${model})
    file(STRINGS ${model} found REGEX "^entity ")
    list(APPEND declarations ${found})
  endforeach()
  list(TRANSFORM declarations REPLACE "^entity ([A-Z0-9_]+).*" "DO(\\1)")
  list(JOIN declarations " " entities)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/${schema}_Types.cpp)
  configure_file(schemas/Types.cpp.in ${source} @ONLY)
  target_sources(schema_tests PRIVATE ${source})
endfunction()

kivap_list_types(STEP_IR_AIC platform/resources KivIRAIC/KivIRAIC.h EXPRESS_CLASSES_IRAIC_Visitor)
foreach(schema IN ITEMS AP203_E2 AP242 AUTOMOTIVE_DESIGN CONFIG_CONTROL_DESIGN)
  string(TOLOWER schemas/${schema} folder)
  kivap_list_types(${schema} ${folder} KivAP/${schema}.h ${schema}_Visitor)
endforeach()

set(namespaces "AP203_E2|AP242|AUTOMOTIVE_DESIGN|CONFIG_CONTROL_DESIGN|STEP_IR_AIC|KIV_BASE")
set(internals "ClassName\\(std::type_info|DirectBases|Refuse|Notation|RequireEntityNumber")

foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND ${NM} --dynamic --defined-only --demangle ${library}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCH "[^\n]*(${internals})[^\n]*" internal "${symbols}")
  string(REGEX REPLACE "[0-9a-f]+ . ([A-Za-z -]+ (for|to) )?(${namespaces})::[^\n]*\n" ""
    foreign "${symbols}")
  if(NOT symbols OR internal OR foreign)
    message(FATAL_ERROR "${library} exports:\n${internal}\n${foreign}")
  endif()
endforeach()

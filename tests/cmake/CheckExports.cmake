# Symbols are compared in their mangled form, where a name has its length before it.
set(namespaces
  "8AP203_E2|5AP242|17AUTOMOTIVE_DESIGN|21CONFIG_CONTROL_DESIGN|11STEP_IR_AIC|8KIV_BASE")
# A member, a virtual table, type information or a thunk of a class in one of those.
set(public "_Z(T[VTISC]|T[hv][n0-9_]+)?NK?(${namespaces})")
# The internal functions and classes of KivBase.
string(JOIN "|" internal_names AdminNumbers ClassName DirectBases IsBinary IsKeyword Refuse
  RequireEntityNumber RequireKeyword "[A-Za-z]+Notation")
set(internal "KIV_BASE[0-9]+(${internal_names})")

foreach(library IN LISTS LIBRARIES)
  if(library MATCHES "\\.dll$")
    execute_process(COMMAND ${OBJDUMP} -p ${library} OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "\t\\[ *[0-9]+\\] [^ \n]+\n" lines "${text}")
  else()
    execute_process(COMMAND ${NM} --dynamic --defined-only ${library}
      OUTPUT_VARIABLE text COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]+\n" lines "${text}")
  endif()

  set(foreign ${lines})
  list(FILTER foreign EXCLUDE REGEX " ${public}")
  set(leaked ${lines})
  list(FILTER leaked INCLUDE REGEX "${internal}")
  if(NOT lines OR foreign OR leaked)
    message(FATAL_ERROR "${library} exports nothing, or too much:\n" ${foreign} ${leaked})
  endif()
endforeach()

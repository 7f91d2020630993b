# Checks in GCC's class dump that the table of each of the VISITORS starts with its own Visit
# operations, followed by its destructor (twice, as the ABI has it) and
# VisitKivExternalMappingEntity.
file(STRINGS ${DUMP} lines REGEX "^Vtable for |^[0-9]+ +\\(int \\(\\*\\)\\(\\.\\.\\.\\)\\)")

foreach(visitor IN LISTS VISITORS)
  string(REGEX REPLACE ".*::" "" bare ${visitor})
  set(inTable FALSE)
  set(operations "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^Vtable for ")
      if(inTable)
        break()
      endif()
      if(line STREQUAL "Vtable for ${visitor}")
        set(inTable TRUE)
      endif()
    elseif(inTable)
      # An operation, not an offset or the type information; the first table ends at the next one.
      if(line MATCHES "\\)\\)([A-Za-z_][A-Za-z0-9_:~]*)$")
        list(APPEND operations ${CMAKE_MATCH_1})
      elseif(operations)
        break()
      endif()
    endif()
  endforeach()

  list(LENGTH operations count)
  if(count LESS 4)
    message(FATAL_ERROR "No table of ${visitor} in ${DUMP}")
  endif()
  math(EXPR visits "${count} - 3")
  list(SUBLIST operations ${visits} 3 last)
  set(expected ${visitor}::~${bare} ${visitor}::~${bare} ${visitor}::VisitKivExternalMappingEntity)
  if(NOT last STREQUAL expected)
    message(FATAL_ERROR "The table of ${visitor} does not end with its destructor and "
      "VisitKivExternalMappingEntity, but with: ${last}")
  endif()
  list(SUBLIST operations 0 ${visits} first)
  foreach(operation IN LISTS first)
    if(NOT operation MATCHES "^${visitor}::Visit" OR
       operation MATCHES "VisitKivExternalMappingEntity$")
      message(FATAL_ERROR "The table of ${visitor} has ${operation} among its Visit operations")
    endif()
  endforeach()
  message(STATUS "${visitor}: ${visits} Visit operations, then the destructor and "
    "VisitKivExternalMappingEntity")
endforeach()

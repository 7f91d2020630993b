# Stops configuring at an argument that one of the build's functions does not know, or at a keyword
# of one value that has none, so that the error points at the call and not at what it leads to
# later. Call it after cmake_parse_arguments with the prefix ARG; `call` names the call in the
# message, and `oneValueKeywords` are those that were parsed as such. A keyword of a list may come
# without values: a list can be empty, such as the first schema's AFTER.
function(kivap_check_arguments call oneValueKeywords)
  if(ARG_UNPARSED_ARGUMENTS)
    list(GET ARG_UNPARSED_ARGUMENTS 0 unknown)
    message(FATAL_ERROR "${call}: unknown argument ${unknown}")
  endif()
  foreach(keyword IN LISTS ARG_KEYWORDS_MISSING_VALUES)
    if(keyword IN_LIST oneValueKeywords)
      message(FATAL_ERROR "${call}: ${keyword} needs a value")
    endif()
  endforeach()
endfunction()

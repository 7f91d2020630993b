# Included by the scripts that change a copy of the sources. Sets `sources` and `tree`, the copy and
# the folder to build it in, below `work`, which it empties first. The copy has what a build
# without tests reads.
function(copy_sources work)
  file(REMOVE_RECURSE ${work})
  foreach(entry IN ITEMS CMakeLists.txt cmake examples generator library platform schemas)
    file(COPY ${SOURCE}/${entry} DESTINATION ${work}/sources)
  endforeach()
  set(sources ${work}/sources PARENT_SCOPE)
  set(tree ${work}/build PARENT_SCOPE)
endfunction()

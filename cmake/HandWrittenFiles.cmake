# Sets `result` to the files of a hand-edited folder whose names end in `extension`, such as
# `.model`, but editors' files, whose names start with a dot. The folder is searched again at each
# build, which then configures anew if the set has changed, so a new file needs naming nowhere.
function(kivap_hand_written_files result folder extension)
  file(GLOB found LIST_DIRECTORIES false CONFIGURE_DEPENDS ${folder}/[!.]*${extension})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

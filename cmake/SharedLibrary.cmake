include(CheckCXXSourceCompiles)
include(GenerateExportHeader)

# Creates one of the three shared libraries, its alias KivAP::<name> and its <name>/Export.h. The
# NAMESPACES are those whose classes it exports. A library's public headers, the export header and
# those that the caller adds, make up its file set HEADERS, which is installed file by file.
function(kivap_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "NAMESPACES;SOURCES")
  kivap_check_arguments("kivap_add_library(${name})" "")

  add_library(${name} SHARED ${ARG_SOURCES})
  add_library(KivAP::${name} ALIAS ${name})
  target_compile_features(${name} PUBLIC cxx_std_20)
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)

  string(TOUPPER ${name}_API macro)
  set(exportHeader ${CMAKE_CURRENT_BINARY_DIR}/include/${name}/Export.h)
  generate_export_header(${name} EXPORT_MACRO_NAME ${macro} EXPORT_FILE_NAME ${exportHeader})
  target_sources(${name} PUBLIC
    FILE_SET HEADERS BASE_DIRS ${CMAKE_CURRENT_BINARY_DIR}/include FILES ${exportHeader})

  if(WIN32)
    set_target_properties(${name} PROPERTIES PREFIX "")
  elseif(CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    _kivap_export_only(${name} "${ARG_NAMESPACES}")
    _kivap_bind_inside(${name})
    set_property(TARGET ${name} APPEND PROPERTY INSTALL_RPATH "$ORIGIN")
  endif()
endfunction()

# Hidden visibility does not cover what a library instantiates of the standard library. Exported,
# such a symbol can be bound to from elsewhere, and then dlclose leaves the library loaded.
function(_kivap_export_only target namespaces)
  set(patterns "")
  foreach(namespace IN LISTS namespaces)
    string(LENGTH ${namespace} length)
    set(mangled ${length}${namespace})
    # Members; const members; virtual tables and type information; thunks.
    string(APPEND patterns
      "    _ZN${mangled}*; _ZNK${mangled}*; _ZT[VTIS]N${mangled}*; _ZT[hv]*_N${mangled}*;\n")
  endforeach()
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}.exports)
  file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global:\n${patterns}  local: *;\n};\n")
  target_link_options(${target} PRIVATE "LINKER:--version-script=${script}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})

  # A unique symbol would pin the library as well.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
endfunction()

# Binding a library's references to itself at link time more than halves the cost of loading it.
# Plain -Bsymbolic would go too far: see ExportedStatics.list.
function(_kivap_bind_inside target)
  set(statics ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ExportedStatics.list)
  target_compile_options(${target} PRIVATE -fno-semantic-interposition)
  target_link_options(${target} PRIVATE "LINKER:--dynamic-list=${statics}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${statics})

  # Packed relocations need a linker that writes them and a C library that reads them.
  set(CMAKE_REQUIRED_LINK_OPTIONS "LINKER:--fatal-warnings,-z,pack-relative-relocs")
  check_cxx_source_compiles([[
    #include <features.h>
    static_assert(__GLIBC_PREREQ(2, 36), "");
    int main() {}
  ]] KIVAP_HAS_PACKED_RELOCS)
  if(KIVAP_HAS_PACKED_RELOCS)
    target_link_options(${target} PRIVATE "LINKER:-z,pack-relative-relocs")
  endif()
endfunction()

include(CMakePackageConfigHelpers)

# The variables below are the packaging's own: the folders that the top level adds after it do
# not see them.
block(SCOPE_FOR VARIABLES)
  set(configFolder ${CMAKE_INSTALL_LIBDIR}/cmake/KivAP)
  # In a folder of their own: at the top of the build tree, find_package would take them for the
  # package if the build tree were on the prefix path.
  set(config ${PROJECT_BINARY_DIR}/packaging/KivAPConfig.cmake)
  set(configVersion ${PROJECT_BINARY_DIR}/packaging/KivAPConfigVersion.cmake)

  # The headers go by name, from each library's file set, so that one which an earlier build left
  # among the generated ones stays behind.
  install(TARGETS KivBase KivIRAIC KivAP
    EXPORT KivAP
    FILE_SET HEADERS
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT KivAP NAMESPACE KivAP:: FILE KivAPTargets.cmake DESTINATION ${configFolder})

  # The source tree has the config file under another name, so that find_package cannot take the
  # checkout for an installed package when it is on the prefix path.
  configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KivAPConfig.cmake.in ${config}
    INSTALL_DESTINATION ${configFolder})
  write_basic_package_version_file(${configVersion} COMPATIBILITY SameMajorVersion)
  install(FILES ${config} ${configVersion} DESTINATION ${configFolder})
endblock()

include(CMakePackageConfigHelpers)

set(configFolder ${CMAKE_INSTALL_LIBDIR}/cmake/KivAP)

install(TARGETS KivBase KivIRAIC KivAP
  EXPORT KivAP
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

install(EXPORT KivAP NAMESPACE KivAP:: FILE KivAPTargets.cmake DESTINATION ${configFolder})
write_basic_package_version_file(KivAPConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/KivAPConfig.cmake ${PROJECT_BINARY_DIR}/KivAPConfigVersion.cmake
  DESTINATION ${configFolder})

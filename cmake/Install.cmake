# What "cmake --install" gives: the library, its public headers, the run-time files and the package.

include(CMakePackageConfigHelpers)

set(YVGUI_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/YvGui)
set(YVGUI_INSTALL_RUNTIME_DIR ${CMAKE_INSTALL_LIBDIR}/yvgui)

install(TARGETS YvGui EXPORT YvGuiTargets)
install(EXPORT YvGuiTargets NAMESPACE YvGui:: DESTINATION ${YVGUI_PACKAGE_DIR})

install(DIRECTORY src/YvGui TYPE INCLUDE FILES_MATCHING PATTERN *.h PATTERN *_p.h EXCLUDE
    PATTERN common EXCLUDE PATTERN platform EXCLUDE)
install(FILES ${PROJECT_BINARY_DIR}/src/YvGui/Export.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/YvGui)

# The run-time files keep the arrangement that they have beside the gallery. A program among them
# finds the library next to itself once deployed, and one folder up before.
get_target_property(runtime_targets yvgui-runtime MANUALLY_ADDED_DEPENDENCIES)
foreach(target IN LISTS runtime_targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL EXECUTABLE)
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN;$ORIGIN/..")
        set(folder .)
    else()
        get_target_property(folder ${target} LIBRARY_OUTPUT_DIRECTORY)
        cmake_path(RELATIVE_PATH folder BASE_DIRECTORY ${YVGUI_RUNTIME_DIR})
    endif()
    install(TARGETS ${target} DESTINATION ${YVGUI_INSTALL_RUNTIME_DIR}/${folder})
endforeach()

configure_package_config_file(cmake/YvGuiConfig.cmake.in YvGuiConfig.cmake
    INSTALL_DESTINATION ${YVGUI_PACKAGE_DIR} PATH_VARS YVGUI_INSTALL_RUNTIME_DIR)
write_basic_package_version_file(YvGuiConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/YvGuiConfig.cmake ${PROJECT_BINARY_DIR}/YvGuiConfigVersion.cmake
    DESTINATION ${YVGUI_PACKAGE_DIR})

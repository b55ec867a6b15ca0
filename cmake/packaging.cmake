# Installation on Linux and the Debian package.
#
#   cmake --install <build> [--prefix <dir>]   program and service in bin/, the desktop entry
#                                             and the icons under share/
#   cd <build> && cpack -G DEB                supportcourier_<version>_<arch>.deb
#
# The package depends on the Debian packages of the libraries the programs are linked with
# (found by dpkg-shlibdeps), and on the packages of the toolkit's plug-ins that are loaded at
# run time and so appear in no link: the image formats, among them SVG for the maker's logo.
# tests/packaging/check_packaging.py checks both.
if(WIN32 OR APPLE)
    return()
endif()

include(GNUInstallDirs)

install(TARGETS SupportCourier RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET supportcourier-service)
    install(TARGETS supportcourier-service RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES packaging/supportcourier.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
foreach(size IN ITEMS 48 256)
    install(FILES packaging/icons/supportcourier-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME supportcourier.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME supportcourier)
set(CPACK_PACKAGE_VENDOR "Halvern Rarodav")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
    "SupportCourier sends a support request with the applications' log and preference files to the maker's support web service, and resets the applications' preferences. The package also holds supportcourier-service, a local stand-in for the support web service.")
set(CPACK_PACKAGE_CONTACT "Halvern Rarodav <support@halvern-rarodav.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-image-formats-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
find_program(SUPPORTCOURIER_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(SUPPORTCOURIER_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
    # Without dpkg-dev: the toolkit's libraries by name, without versions.
    string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
        ", libqt6core6, libqt6gui6, libqt6widgets6, libqt6network6")
endif()
include(CPack)

if(SUPPORTCOURIER_BUILD_TESTS)
    find_package(Python3 REQUIRED COMPONENTS Interpreter)
    set(packaging_check_options)
    if(TARGET supportcourier-service)
        list(APPEND packaging_check_options --service)
    endif()
    add_test(NAME packaging
        COMMAND "${Python3_EXECUTABLE}" "${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/check_packaging.py"
                --build "${CMAKE_BINARY_DIR}" --cmake "${CMAKE_COMMAND}"
                --cpack "${CMAKE_CPACK_COMMAND}" ${packaging_check_options})
    set_tests_properties(packaging PROPERTIES TIMEOUT 600)
endif()

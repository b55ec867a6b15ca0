# Installation on Linux and the Debian package.
#
#   cmake --install <build> [--prefix <dir>]   program and service in bin/, their manual pages,
#                                             the desktop entry, the AppStream metainfo, the
#                                             icons, and copyright and changelog under share/
#   cd <build> && cpack -G DEB                supportcourier_<version>_<arch>.deb
#
# The package depends on the Debian packages of the libraries the programs are linked with
# (found by dpkg-shlibdeps), and on the packages of the toolkit's plug-ins that are loaded at
# run time and so appear in no link: the image formats, among them SVG for the maker's logo.
# tests/packaging/check_packaging.py checks both, and runs the distribution's checks (lintian,
# appstreamcli, desktop-file-validate) on what is installed.
if(WIN32 OR APPLE)
    return()
endif()

include(GNUInstallDirs)

set(supportcourier_installed_programs SupportCourier)
if(TARGET supportcourier-service)
    list(APPEND supportcourier_installed_programs supportcourier-service)
endif()
install(TARGETS ${supportcourier_installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# qt_standard_project_setup() gives installed programs a search path of $ORIGIN and
# $ORIGIN/../lib for libraries deployed beside them. The programs use the system's libraries
# only, and the distribution refuses a search path it does not need.
set_target_properties(${supportcourier_installed_programs} PROPERTIES INSTALL_RPATH "")
install(FILES packaging/supportcourier.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/example.halvern_rarodav.supportcourier.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN ITEMS 48 256)
    install(FILES packaging/icons/supportcourier-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME supportcourier.png)
endforeach()

# Manual pages and the changelog are installed compressed, as the distribution expects; gzip -n
# leaves the name and time stamp out, so the same sources give the same package.
find_program(SUPPORTCOURIER_GZIP gzip REQUIRED)
set(compressed_docs)
foreach(source IN ITEMS man/SupportCourier.1 man/supportcourier-service.1 debian/changelog)
    get_filename_component(name "${source}" NAME)
    set(output "${CMAKE_CURRENT_BINARY_DIR}/packaging/${name}.gz")
    add_custom_command(OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/packaging"
        COMMAND "${SUPPORTCOURIER_GZIP}" -9nc "${CMAKE_CURRENT_SOURCE_DIR}/packaging/${source}" > "${output}"
        DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/packaging/${source}"
        COMMENT "Compressing packaging/${source}"
        VERBATIM)
    list(APPEND compressed_docs "${output}")
endforeach()
add_custom_target(supportcourier_compressed_docs ALL DEPENDS ${compressed_docs})
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/packaging/SupportCourier.1.gz"
              "${CMAKE_CURRENT_BINARY_DIR}/packaging/supportcourier-service.1.gz"
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz" packaging/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/supportcourier)

# Hardening of the optimized builds that become packages: fortified string functions, stack
# protection, and a relocation table made read-only before the program runs (bindnow). Debug
# builds stay as they are: the fortified functions need an optimizing compiler.
set(supportcourier_hardened_targets ${supportcourier_installed_programs} ${supportcourier_layers})
if(TARGET supportcourier-service-core)
    list(APPEND supportcourier_hardened_targets supportcourier-service-core)
endif()
set(optimized "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
foreach(target IN LISTS supportcourier_hardened_targets)
    target_compile_options(${target} PRIVATE
        "$<${optimized}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2;-fstack-protector-strong;-fstack-clash-protection>")
    target_link_options(${target} PRIVATE "$<${optimized}:LINKER:-z,relro;LINKER:-z,now>")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME supportcourier)
set(CPACK_PACKAGE_VENDOR "Halvern Rarodav")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# The extended description, wrapped and with paragraphs as the control file wants them.
file(READ "${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian/description"
     CPACK_DEBIAN_PACKAGE_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/packaging/debian/description")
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

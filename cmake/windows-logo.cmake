# The maker's logo without Qt Svg. The Qt for Windows of scripts/build-qt-windows is built from
# Debian's qtbase source alone, so the program has no SVG image or icon plug-in there. The build
# machine's Qt does have Qt Svg: a small host program (packaging/windows/svg-to-png) renders the
# SVG once at twice the logo area's size, and the PNG takes the SVG's place in the resources,
# under the same resource path. The toolkit reads an image by its content when no plug-in
# claims its suffix, so the dialog's code is the same as on Linux.
#
#   supportcourier_add_logo_png(<target> <svg file relative to the source folder>)

include(ExternalProject)

function(supportcourier_add_logo_png target svg)
    set(tool_dir "${CMAKE_CURRENT_BINARY_DIR}/svg-to-png")
    # Built with the build machine's compiler and Qt: nothing of the cross toolchain is passed.
    ExternalProject_Add(supportcourier_svg_to_png
        SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/svg-to-png"
        BINARY_DIR "${tool_dir}"
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS "${tool_dir}/svg-to-png")

    set(png "${CMAKE_CURRENT_BINARY_DIR}/logo/HVN-Logo-Web.png")
    # 240 x 180: the logo area is 120 x 90 device-independent pixels.
    add_custom_command(OUTPUT "${png}"
        COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/logo"
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                "${tool_dir}/svg-to-png" "${CMAKE_CURRENT_SOURCE_DIR}/${svg}" "${png}" 240 180
        DEPENDS supportcourier_svg_to_png "${CMAKE_CURRENT_SOURCE_DIR}/${svg}"
        COMMENT "Rendering ${svg} to PNG with the build machine's Qt Svg"
        VERBATIM)

    get_filename_component(name "${svg}" NAME)
    get_filename_component(folder "${svg}" DIRECTORY)
    string(REGEX REPLACE "^resources/" "" folder "${folder}")
    set_source_files_properties("${png}" PROPERTIES QT_RESOURCE_ALIAS "${folder}/${name}")
    qt_add_resources(${target} supportcourier_logo_png PREFIX "/" FILES "${png}")
endfunction()

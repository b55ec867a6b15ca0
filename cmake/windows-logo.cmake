# The maker's logo without Qt Svg. The Qt for Windows of scripts/build-qt-windows is built from
# Debian's qtbase source alone, so the program has no SVG image or icon plug-in there. The build
# machine's Qt does have Qt Svg: a small host program (packaging/windows/svg-to-png) renders the
# SVG once at twice the logo area's size, and the PNG takes the SVG's place in the resources,
# under the same resource path. The toolkit reads an image by its content when no plug-in
# claims its suffix, so the dialog's code is the same as on Linux.
#
#   supportcourier_add_logo_png(<target> <svg file relative to the source folder>)
#
# The style sheets' SVG images go the same way, each as a PNG of the SVG's own size under the
# SVG's resource path and one of twice that size under the path with "@2x" before the suffix,
# which an icon made from the path takes on screens of a higher pixel ratio.
#
#   supportcourier_add_svg_pngs(<target> <svg file relative to the source folder>...)

include(ExternalProject)

set(supportcourier_svg_to_png_dir "${CMAKE_CURRENT_BINARY_DIR}/svg-to-png")

function(supportcourier_add_svg_to_png_tool)
    if(TARGET supportcourier_svg_to_png)
        return()
    endif()
    set(tool_dir "${supportcourier_svg_to_png_dir}")
    # Built with the build machine's compiler and Qt: nothing of the cross toolchain is passed.
    ExternalProject_Add(supportcourier_svg_to_png
        SOURCE_DIR "${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows/svg-to-png"
        BINARY_DIR "${tool_dir}"
        CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
        INSTALL_COMMAND ""
        BUILD_BYPRODUCTS "${tool_dir}/svg-to-png")
endfunction()

function(supportcourier_add_logo_png target svg)
    supportcourier_add_svg_to_png_tool()
    set(tool_dir "${supportcourier_svg_to_png_dir}")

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

function(supportcourier_add_svg_pngs target)
    supportcourier_add_svg_to_png_tool()
    set(tool_dir "${supportcourier_svg_to_png_dir}")
    set(out_root "${CMAKE_CURRENT_BINARY_DIR}/svg-png")
    set(pngs)
    foreach(svg IN LISTS ARGN)
        # The size the SVG gives itself, in whole pixels.
        file(READ "${CMAKE_CURRENT_SOURCE_DIR}/${svg}" text)
        if(NOT text MATCHES "<svg[^>]* width=\"([0-9]+)\"[^>]* height=\"([0-9]+)\"")
            message(FATAL_ERROR "${svg} does not give its width and height in pixels")
        endif()
        set(width ${CMAKE_MATCH_1})
        set(height ${CMAKE_MATCH_2})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${svg}")

        string(REGEX REPLACE "^resources/" "" alias "${svg}")
        string(REGEX REPLACE "\\.svg$" "" stem "${alias}")
        foreach(scale 1 2)
            if(scale EQUAL 1)
                set(name "${stem}.svg")
            else()
                set(name "${stem}@${scale}x.svg")
            endif()
            set(png "${out_root}/${stem}@${scale}x.png")
            math(EXPR w "${width} * ${scale}")
            math(EXPR h "${height} * ${scale}")
            get_filename_component(png_dir "${png}" DIRECTORY)
            add_custom_command(OUTPUT "${png}"
                COMMAND ${CMAKE_COMMAND} -E make_directory "${png_dir}"
                COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                        "${tool_dir}/svg-to-png" "${CMAKE_CURRENT_SOURCE_DIR}/${svg}" "${png}"
                        ${w} ${h}
                DEPENDS supportcourier_svg_to_png "${CMAKE_CURRENT_SOURCE_DIR}/${svg}"
                COMMENT "Rendering ${svg} to a ${w} x ${h} PNG with the build machine's Qt Svg"
                VERBATIM)
            set_source_files_properties("${png}" PROPERTIES QT_RESOURCE_ALIAS "${name}")
            list(APPEND pngs "${png}")
        endforeach()
    endforeach()
    qt_add_resources(${target} supportcourier_svg_pngs PREFIX "/" FILES ${pngs})
endfunction()

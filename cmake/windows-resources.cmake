# Windows resources of the executable (resources/windows/): icon group, version information
# and application manifest, with the version numbers taken from the given version (a missing
# fourth number is 0). Used by the program's own build on Windows and by the cross build of
# tests/wine, which reads the resources back from a test executable.
#
#   supportcourier_add_windows_resources(<target> <version>)

set(supportcourier_windows_resources_dir "${CMAKE_CURRENT_LIST_DIR}/../resources/windows")

function(supportcourier_add_windows_resources target version)
    string(REPLACE "." ";" numbers "${version}.0.0.0")
    list(GET numbers 0 ZP_RC_VERSION_MAJOR)
    list(GET numbers 1 ZP_RC_VERSION_MINOR)
    list(GET numbers 2 ZP_RC_VERSION_PATCH)
    list(GET numbers 3 ZP_RC_VERSION_TWEAK)

    set(source "${supportcourier_windows_resources_dir}")
    get_filename_component(source "${source}" ABSOLUTE)
    set(generated "${CMAKE_CURRENT_BINARY_DIR}/${target}_windows_resources")
    configure_file("${source}/supportcourier_version.h.in" "${generated}/supportcourier_version.h" @ONLY)
    configure_file("${source}/supportcourier.manifest.in" "${generated}/supportcourier.manifest" @ONLY)

    target_sources(${target} PRIVATE "${source}/supportcourier.rc")
    # The resource compiler finds the included header and the icon and manifest files through
    # the include path.
    target_include_directories(${target} PRIVATE "${source}" "${generated}")
    set_property(SOURCE "${source}/supportcourier.rc" APPEND PROPERTY OBJECT_DEPENDS
        "${source}/supportcourier.ico" "${generated}/supportcourier.manifest"
        "${generated}/supportcourier_version.h")
    if(MSVC)
        # The manifest comes from the resource script; one from the linker would clash with it.
        target_link_options(${target} PRIVATE /MANIFEST:NO)
    endif()
endfunction()

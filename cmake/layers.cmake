# The layers of the program and the include check of every target.
#
# Everything but main() lives in static libraries, one per folder and one folder per library,
# shared by the program, the tools and the tests. A layer links only the layers below it and
# only the Qt modules it may use:
#
#   supportcourier_add_layer(<name> FOLDER <folder> SOURCES <files> LINK <libraries>)
#
# adds the library <name> of the sources in <folder> (the sources are named relative to the
# project's source folder and must all lie in <folder>), linked PUBLIC with <libraries>.
#
# The include check: once the whole project is configured, every source of every target of the
# project is read, and each project header it includes ("folder/file.h") must be one of the
# target's own headers or a header of a project library that the target links, directly or
# through the public links of those libraries. An include across layers (a lower layer reaching
# up, a test reaching a library it does not link) makes configuring fail. Quoted includes
# without a folder are the build's generated files only (ui_*.h, *.moc).

function(supportcourier_add_layer name)
    cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LINK" ${ARGN})
    foreach(source IN LISTS ARG_SOURCES)
        if(NOT source MATCHES "^${ARG_FOLDER}/[^/]+$")
            message(FATAL_ERROR "${name}: ${source} is not in the library's folder ${ARG_FOLDER}/")
        endif()
    endforeach()
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_compile_definitions(${name} PRIVATE
        SUPPORTCOURIER_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
        SUPPORTCOURIER_VERSION_MINOR=${PROJECT_VERSION_MINOR}
        SUPPORTCOURIER_VERSION_PATCH=${PROJECT_VERSION_PATCH}
        SUPPORTCOURIER_SERVICE_HOST="${SUPPORT_SERVICE_HOST}"
        SUPPORTCOURIER_SUPPORT_EMAIL="${SUPPORT_EMAIL}")
    target_link_libraries(${name} PUBLIC ${ARG_LINK} PRIVATE supportcourier_strict)
    set_target_properties(${name} PROPERTIES SUPPORTCOURIER_FOLDER "${ARG_FOLDER}")
    set_property(GLOBAL APPEND PROPERTY SUPPORTCOURIER_LAYERS ${name})
endfunction()

# The target's sources in the project's source folder whose names match pattern, relative to
# that folder; files the build generates are left out.
function(_supportcourier_project_files target pattern out)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set(files)
    foreach(source IN LISTS sources)
        if(NOT source MATCHES "${pattern}" OR source MATCHES "^\\$<")
            continue()
        endif()
        if(NOT IS_ABSOLUTE "${source}")
            set(source "${source_dir}/${source}")
        endif()
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
        if(NOT relative MATCHES "^\\.\\./" AND EXISTS "${source}")
            list(APPEND files "${relative}")
        endif()
    endforeach()
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# The project targets whose headers a target may include: those it links and, through their
# public links, those they pass on. A private link ($<LINK_ONLY:...>) passes nothing on.
function(_supportcourier_reachable target out)
    get_target_property(type ${target} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
        get_target_property(links ${target} LINK_LIBRARIES)
    endif()
    get_target_property(interface_links ${target} INTERFACE_LINK_LIBRARIES)
    set(pending)
    foreach(link IN LISTS links interface_links)
        if(link AND NOT link MATCHES "^\\$<" AND TARGET ${link})
            list(APPEND pending ${link})
        endif()
    endforeach()
    set(reached)
    while(pending)
        list(POP_FRONT pending next)
        if(next IN_LIST reached)
            continue()
        endif()
        get_target_property(imported ${next} IMPORTED)
        if(imported)
            continue()
        endif()
        list(APPEND reached ${next})
        get_target_property(next_links ${next} INTERFACE_LINK_LIBRARIES)
        foreach(link IN LISTS next_links)
            if(link AND NOT link MATCHES "^\\$<" AND TARGET ${link})
                list(APPEND pending ${link})
            endif()
        endforeach()
    endwhile()
    set(${out} ${reached} PARENT_SCOPE)
endfunction()

# Checks the includes of target's sources against what it may use.
function(supportcourier_check_includes target)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
        return()
    endif()
    get_target_property(imported ${target} IMPORTED)
    if(imported)
        return()
    endif()
    _supportcourier_project_files(${target} "\\.h$" allowed)
    _supportcourier_reachable(${target} reachable)
    foreach(lower IN LISTS reachable)
        _supportcourier_project_files(${lower} "\\.h$" lower_headers)
        list(APPEND allowed ${lower_headers})
    endforeach()

    _supportcourier_project_files(${target} "\\.(cpp|h)$" relatives)
    foreach(relative IN LISTS relatives)
        set(source "${PROJECT_SOURCE_DIR}/${relative}")
        file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
            if(header MATCHES "^ui_[^/]+\\.h$" OR header MATCHES "^[^/]+\\.moc$")
                continue()
            endif()
            if(NOT header MATCHES "/")
                message(FATAL_ERROR "${relative} includes \"${header}\": the project's headers "
                                    "are included with their folder (\"folder/file.h\")")
            endif()
            if(NOT header IN_LIST allowed)
                message(FATAL_ERROR "${relative} includes ${header}, which ${target} may not "
                                    "use: a target includes only its own headers and those of "
                                    "the project's libraries it links")
            endif()
        endforeach()
    endforeach()
endfunction()

function(_supportcourier_targets_of directory out)
    get_property(targets DIRECTORY "${directory}" PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirectories DIRECTORY "${directory}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _supportcourier_targets_of("${subdirectory}" more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Every target of the project, once all of them are defined. The build's layout, one line per
# library or program with its sources and what it links, goes to supportcourier-layout.tsv in
# the build folder, where scripts/check-layout compares it with docs/architecture.md.
function(supportcourier_check_all_includes)
    _supportcourier_targets_of("${PROJECT_SOURCE_DIR}" targets)
    set(layout "")
    foreach(target IN LISTS targets)
        supportcourier_check_includes(${target})
        get_target_property(type ${target} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        _supportcourier_project_files(${target} "\\.(cpp|h|ui)$" files)
        get_target_property(links ${target} LINK_LIBRARIES)
        set(named)
        foreach(link IN LISTS links)
            if(link AND NOT link MATCHES "^\\$<")
                list(APPEND named "${link}")
            endif()
        endforeach()
        list(JOIN files " " files)
        list(JOIN named " " named)
        string(APPEND layout "${target}\t${type}\t${files}\t${named}\n")
    endforeach()
    file(WRITE "${CMAKE_BINARY_DIR}/supportcourier-layout.tsv" "${layout}")
endfunction()

cmake_language(DEFER DIRECTORY "${PROJECT_SOURCE_DIR}" CALL supportcourier_check_all_includes)

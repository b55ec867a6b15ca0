# Per-test settings; included at the end of tests/CMakeLists.txt. Keep each unit's lines
# together under its own comment.

# Screens, cursors, alerts, input validation and screenshots.
# The cursor test carries a little cursor artwork of its own (the program has none), so that
# the catalogue's sizes and hot spots can be seen.
qt_add_resources(tst_zpcursors tst_zpcursors_artwork
    PREFIX "/"
    BASE data
    FILES
        data/ZP8_items/Cursors/arrow_32x32.png
        data/ZP8_items/Cursors/arrow_64x64.png
        data/ZP8_items/Cursors/cross_32x32.png
        data/ZP8_items/Cursors/cross_64x64.png
        data/ZP8_items/Cursors/pipette_32x32.png
        data/ZP8_items/Cursors/pipette_64x64.png
        data/ZP8_items/Cursors/densitometer_cursor_32x32.png
        data/ZP8_items/Cursors/densitometer_cursor_64x64.png
)
# The input rules once more without the toolkit's regular-expression compiler, on the slower
# engine some platforms fall back to: long pasted texts must still be checked at once.
add_test(NAME tst_inputvalidation_without_jit
    COMMAND tst_inputvalidation longPastedText emailRule ticketRule)
set_tests_properties(tst_inputvalidation_without_jit PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ENABLE_REGEXP_JIT=0"
    TIMEOUT 120)

# Sending, the service request and the local support service: a loopback TLS test server,
# an independent multipart reader (tests/scripts) and the service binary itself.
foreach(zp_test IN ITEMS tst_servicerequest tst_sending tst_service tst_serviceload
        tst_serviceattack tst_serviceproxy)
    if(TARGET ${zp_test})
        target_sources(${zp_test} PRIVATE
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zptlstestserver.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zptlstestserver.h
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zpserviceprocess.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zpserviceprocess.h)
        target_compile_definitions(${zp_test} PRIVATE
            ZP_TEST_SCRIPTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/scripts")
        if(TARGET supportcourier-service)
            add_dependencies(${zp_test} supportcourier-service)
            target_compile_definitions(${zp_test} PRIVATE
                SUPPORTCOURIER_SERVICE_BINARY="$<TARGET_FILE:supportcourier-service>")
        endif()
    endif()
endforeach()

# The reverse-proxy test runs nginx with the server block shipped in packaging/nginx.
if(TARGET tst_serviceproxy)
    target_compile_definitions(tst_serviceproxy PRIVATE ZP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endif()

# Translations: the catalogue check runs scripts/update-translations with the toolkit's lupdate
# over the program's sources into a temporary copy of the catalogues.
if(TARGET tst_translation)
    target_compile_definitions(tst_translation PRIVATE
        ZP_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ZP_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
endif()

# Faults on the wire and in the files: the loopback TLS test server with its fault modes, and
# real faulty files.
foreach(zp_test IN ITEMS tst_transferfaults tst_hostilefiles)
    if(TARGET ${zp_test})
        target_sources(${zp_test} PRIVATE
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zptlstestserver.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zptlstestserver.h
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zpfilefaults.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zpfilefaults.h)
        target_compile_definitions(${zp_test} PRIVATE
            ZP_TEST_SCRIPTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/scripts")
    endif()
endforeach()

# Everything that sends through the dialog: the fixture with its fake home and test server, and
# a driver that types into the dialog and answers its boxes.
foreach(zp_test IN ITEMS tst_sending tst_transferfaults tst_hostilefiles)
    if(TARGET ${zp_test})
        target_sources(${zp_test} PRIVATE
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zpdialogdriver.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zpdialogdriver.h
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zpsendfixture.cpp
            ${CMAKE_CURRENT_SOURCE_DIR}/support/zpsendfixture.h)
    endif()
endforeach()

# The archive's write faults on Unix: a file-size limit and the loss of root's right to ignore
# file permissions.
if(TARGET tst_supportarchive AND UNIX)
    target_sources(tst_supportarchive PRIVATE
        ${CMAKE_CURRENT_SOURCE_DIR}/support/zpfilefaults.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/support/zpfilefaults.h)
endif()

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

# The tests that start the local support service need it built first.
if(TARGET supportcourier-service)
    foreach(zp_test IN ITEMS tst_servicerequest tst_sending tst_service tst_serviceload)
        if(TARGET ${zp_test})
            add_dependencies(${zp_test} supportcourier-service)
        endif()
    endforeach()
endif()

# Translations: the catalogue check runs scripts/update-translations with the toolkit's lupdate
# over the program's sources into a temporary copy of the catalogues.
if(TARGET tst_translation)
    target_compile_definitions(tst_translation PRIVATE
        ZP_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        ZP_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
endif()

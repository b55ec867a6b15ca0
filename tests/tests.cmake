# Per-test settings; included at the end of tests/CMakeLists.txt. Keep each unit's lines
# together under its own comment.

# Screens, cursors, alerts, input validation and screenshots.
# The cursor test carries a little cursor artwork of its own (the program has none), one
# image per name of the catalogue in both sizes, made by tests/scripts/make_cursor_artwork.py,
# so that the catalogue's images, sizes and hot spots can be seen.
file(GLOB zp_cursor_artwork RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/data/ZP8_items/Cursors/*.png)
qt_add_resources(tst_cursors tst_cursors_artwork
    PREFIX "/"
    BASE data
    FILES ${zp_cursor_artwork}
)
# The input rules once more without the toolkit's regular-expression compiler, on the slower
# engine some platforms fall back to: long pasted texts must still be checked at once.
add_test(NAME tst_inputvalidation_without_jit
    COMMAND tst_inputvalidation longPastedText emailRule ticketRule)
set_tests_properties(tst_inputvalidation_without_jit PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_ENABLE_REGEXP_JIT=0"
    TIMEOUT 120)

# Text fit: besides the run with the machine's own fonts, runs with font set-ups of their own
# (tests/fonts/), each named after the family that answers for sans-serif there: DejaVu Sans,
# Noto Sans and Liberation Sans, the defaults of Debian desktops, with Noto Sans CJK for the
# ideographs, kana and hangul of the language FC_LANG names; and Noto Sans CJK alone, which a
# Debian system in Japanese, Korean or Chinese draws everything in. The toolkit asks for Han
# characters in the process's language, so every CJK language is a run of its own. The test
# checks the fonts it really gets.
if(TARGET tst_textfit)
    # The texts of the status line and the message boxes' titles are read from the sources.
    target_compile_definitions(tst_textfit PRIVATE ZP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    set_tests_properties(tst_textfit PROPERTIES LABELS textfit)
    find_file(ZP_SYSTEM_FONTS_CONF fonts.conf PATHS /etc/fonts NO_DEFAULT_PATH)
    function(zp_add_textfit_run name family fc_lang)
        set(ZP_TEXTFIT_FAMILY "${family}")
        string(REPLACE " " "-" zp_conf_name "${family}")
        set(zp_conf ${CMAKE_CURRENT_BINARY_DIR}/fonts/textfit-${zp_conf_name}.conf)
        configure_file(fonts/textfit-fonts.conf.in ${zp_conf} @ONLY)
        add_test(NAME ${name} COMMAND tst_textfit)
        set_tests_properties(${name} PROPERTIES
            ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;FONTCONFIG_FILE=${zp_conf};FC_LANG=${fc_lang};ZP_TEXTFIT_FAMILY=${family}"
            LABELS textfit
            TIMEOUT 300)
    endfunction()
    # The languages of Latin or Cyrillic script share one run per family, in English.
    set(zp_cjk_languages ja ko zh-cn zh-tw)
    set(zp_cjk_family_ja "Noto Sans CJK JP")
    set(zp_cjk_family_ko "Noto Sans CJK KR")
    set(zp_cjk_family_zh-cn "Noto Sans CJK SC")
    set(zp_cjk_family_zh-tw "Noto Sans CJK TC")
    foreach(zp_font IN ITEMS "dejavu:DejaVu Sans" "noto:Noto Sans" "liberation:Liberation Sans")
        string(REPLACE ":" ";" zp_font "${zp_font}")
        list(GET zp_font 0 zp_name)
        list(GET zp_font 1 zp_family)
        zp_add_textfit_run(textfit_${zp_name} "${zp_family}" en)
        foreach(zp_lang IN LISTS zp_cjk_languages)
            string(REPLACE "-" "_" zp_suffix ${zp_lang})
            zp_add_textfit_run(textfit_${zp_name}_${zp_suffix} "${zp_family}" ${zp_lang})
        endforeach()
    endforeach()
    foreach(zp_lang IN LISTS zp_cjk_languages)
        string(REPLACE "-" "_" zp_suffix ${zp_lang})
        zp_add_textfit_run(textfit_cjk_${zp_suffix} "${zp_cjk_family_${zp_lang}}" ${zp_lang})
    endforeach()
    # At twice the scale (QT_SCALE_FACTOR=2), on a screen with room for the dialogs there: with
    # the machine's own fonts, and with DejaVu Sans, the widest of the three.
    set(zp_screen ${CMAKE_CURRENT_BINARY_DIR}/fonts/textfit-screen.json)
    file(WRITE ${zp_screen} "{\"screens\": [{\"name\": \"large\", \"x\": 0, \"y\": 0, \"width\": 3840, \"height\": 2160, \"logicalDpi\": 96, \"dpr\": 1}]}\n")
    add_test(NAME textfit_scale2 COMMAND tst_textfit)
    set_tests_properties(textfit_scale2 PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${zp_screen};QT_LOGGING_RULES=qt.qpa.*=false;QT_SCALE_FACTOR=2"
        LABELS textfit
        TIMEOUT 300)
    add_test(NAME textfit_dejavu_scale2 COMMAND tst_textfit)
    set_tests_properties(textfit_dejavu_scale2 PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${zp_screen};QT_LOGGING_RULES=qt.qpa.*=false;QT_SCALE_FACTOR=2;FONTCONFIG_FILE=${CMAKE_CURRENT_BINARY_DIR}/fonts/textfit-DejaVu-Sans.conf;FC_LANG=en;ZP_TEXTFIT_FAMILY=DejaVu Sans"
        LABELS textfit
        TIMEOUT 300)
endif()

# The tests that start the local support service need it built first.
if(TARGET supportcourier-service)
    foreach(zp_test IN ITEMS tst_servicerequest tst_sending tst_service tst_serviceload
            tst_serviceattack tst_serviceproxy tst_serviceidempotency tst_delivery
            tst_serviceretention)
        if(TARGET ${zp_test})
            add_dependencies(${zp_test} supportcourier-service)
        endif()
    endforeach()
endif()

# The attack suite's fair-share clients are a script of tests/scripts.
if(TARGET tst_serviceattack)
    target_compile_definitions(tst_serviceattack PRIVATE
        ZP_TEST_SCRIPTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}/scripts")
endif()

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

# "What will be sent?" and "Save request…": the saved file is read with the toolkit's own zip
# reader, and its import runs the local service.
if(TARGET tst_requestpreview)
    target_link_libraries(tst_requestpreview PRIVATE Qt6::GuiPrivate)
    if(TARGET supportcourier-service)
        add_dependencies(tst_requestpreview supportcourier-service)
    endif()
endif()

# The service's key store, its spool and its forwarding are tested on their own, linked from
# the service's library.
foreach(zp_test IN ITEMS tst_idempotencykeys tst_requestspool tst_serviceforwarding
        tst_serviceretention tst_servicemail)
    if(TARGET supportcourier-service-core)
        target_link_libraries(${zp_test} PRIVATE supportcourier-service-core)
    else()
        set_target_properties(${zp_test} PROPERTIES EXCLUDE_FROM_ALL TRUE)
        set_tests_properties(${zp_test} PROPERTIES DISABLED TRUE)
    endif()
endforeach()

# Delivery through a slow link: about 100 s on the wire for one archive, alone on the machine
# so that its timing is the link's and not the neighbours'.
if(TARGET tst_delivery)
    set_tests_properties(tst_delivery PROPERTIES RUN_SERIAL TRUE TIMEOUT 400)
endif()

# One window per user: the program itself is started a second time.
if(TARGET tst_singleinstance)
    target_compile_definitions(tst_singleinstance PRIVATE
        ZP_PROGRAM="$<TARGET_FILE:SupportCourier>")
    add_dependencies(tst_singleinstance SupportCourier)
endif()

# What a screen reader is told: the test turns the platform's accessibility on, as a screen
# reader does, and records its events.
if(TARGET tst_screenreader)
    target_link_libraries(tst_screenreader PRIVATE Qt6::GuiPrivate)
endif()

# The form explorer reads saved requests with the toolkit's own zip reader.
if(TARGET tst_formexplorer)
    target_link_libraries(tst_formexplorer PRIVATE Qt6::GuiPrivate)
endif()

# The include check itself: a two-layer project configured with each kind of include across
# layers must fail to configure, and without them must configure.
add_test(NAME layercheck
    COMMAND "${CMAKE_COMMAND}" "-DBINARY_DIR=${CMAKE_CURRENT_BINARY_DIR}/layercheck"
            "-DGENERATOR=${CMAKE_GENERATOR}" -P "${CMAKE_CURRENT_SOURCE_DIR}/layercheck/check_layers.cmake")
set_tests_properties(layercheck PROPERTIES TIMEOUT 120)

# The command lines of the project's scripts and helper programs: each answers --help and
# refuses an option it does not know before it does anything, and the fake home writes only
# into the XDG_DATA_HOME it is given and never over a file.
set(zp_command_line_programs)
foreach(zp_program IN ITEMS supportcourier-service bench_archive bench_upload bench_dialog
        bench_minimal_dialog)
    if(TARGET ${zp_program})
        list(APPEND zp_command_line_programs --program "$<TARGET_FILE:${zp_program}>")
    endif()
endforeach()
add_test(NAME command_line
    COMMAND python3 "${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_command_line.py"
            --source "${PROJECT_SOURCE_DIR}"
            --fakehome "$<TARGET_FILE:supportcourier-fakehome>"
            ${zp_command_line_programs})
set_tests_properties(command_line PROPERTIES TIMEOUT 300)

# The dialog as a blind user hears it: Debian's Orca reads the built tool on a private display,
# buses and speech while the keyboard walks through it (tests/screenreader/). Its own label, run
# by scripts/test on its own after the suite; without Orca and its companions it is skipped.
if(TARGET supportcourier-service)
    add_test(NAME screenreader_orca_walk
        COMMAND /usr/bin/python3 "${CMAKE_CURRENT_SOURCE_DIR}/screenreader/check_orca_walk.py"
                --program "$<TARGET_FILE:SupportCourier>"
                --service "$<TARGET_FILE:supportcourier-service>"
                --fakehome "$<TARGET_FILE:supportcourier-fakehome>"
                --catalogues "${PROJECT_SOURCE_DIR}/resources/translations"
                --artefacts "${CMAKE_CURRENT_BINARY_DIR}/screenreader")
    set_tests_properties(screenreader_orca_walk PROPERTIES
        LABELS screenreader
        SKIP_RETURN_CODE 77
        TIMEOUT 400)
endif()

# The service's login to a mail server, against a small SMTP server of the test's own.
if(TARGET supportcourier-service)
    add_test(NAME service_smtp_login
        COMMAND python3 "${CMAKE_CURRENT_SOURCE_DIR}/helpdesk/check_smtp_login.py"
                --service "$<TARGET_FILE:supportcourier-service>"
                --picture "${CMAKE_CURRENT_SOURCE_DIR}/data/screenshot-320x200.jpg")
    set_tests_properties(service_smtp_login PROPERTIES TIMEOUT 180)
endif()

# The hand-off to a real helpdesk: scripts/helpdesk sets up the request tracker on PostgreSQL
# and a mail server, from Debian's packages, on loopback; tests/helpdesk/check_forwarding.py
# runs the built service against them. Only with SUPPORTCOURIER_HELPDESK_TESTS (scripts/test
# turns it on and runs the label "helpdesk" on its own), as its set-up installs and starts
# system services.
option(SUPPORTCOURIER_HELPDESK_TESTS "Test the service's hand-off against a local helpdesk" OFF)
if(SUPPORTCOURIER_HELPDESK_TESTS AND TARGET supportcourier-service)
    set(zp_helpdesk_env ${CMAKE_CURRENT_BINARY_DIR}/helpdesk.env)
    add_test(NAME helpdesk_up
        COMMAND sh -c "\"$1\" up > \"$2\"" sh "${PROJECT_SOURCE_DIR}/scripts/helpdesk"
                "${zp_helpdesk_env}")
    add_test(NAME helpdesk_forwarding
        COMMAND python3 "${CMAKE_CURRENT_SOURCE_DIR}/helpdesk/check_forwarding.py"
                --service "$<TARGET_FILE:supportcourier-service>"
                --helpdesk-env "${zp_helpdesk_env}"
                --picture "${CMAKE_CURRENT_SOURCE_DIR}/data/screenshot-320x200.jpg")
    # Staff at work in Debian's Chromium, driven by the system Python's Selenium; the
    # screenshots of each step stay in helpdesk-browser/.
    add_test(NAME helpdesk_browser
        COMMAND /usr/bin/python3 "${CMAKE_CURRENT_SOURCE_DIR}/helpdesk/check_browser.py"
                --service "$<TARGET_FILE:supportcourier-service>"
                --helpdesk-env "${zp_helpdesk_env}"
                --picture "${CMAKE_CURRENT_SOURCE_DIR}/data/screenshot-320x200.jpg"
                --artefacts "${CMAKE_CURRENT_BINARY_DIR}/helpdesk-browser")
    # Random kills, gateway errors, outages, stalls and buffering relays over a stream of
    # requests (docs/testing.md).
    add_test(NAME helpdesk_handoff_explorer
        COMMAND python3 "${CMAKE_CURRENT_SOURCE_DIR}/helpdesk/check_handoff_explorer.py"
                --service "$<TARGET_FILE:supportcourier-service>"
                --helpdesk-env "${zp_helpdesk_env}"
                --picture "${CMAKE_CURRENT_SOURCE_DIR}/data/screenshot-320x200.jpg")
    # One helpdesk per machine: another checkout's scripts/helpdesk leaves it as it is.
    add_test(NAME helpdesk_second_checkout
        COMMAND python3 "${CMAKE_CURRENT_SOURCE_DIR}/helpdesk/check_second_checkout.py"
                --helpdesk-env "${zp_helpdesk_env}")
    add_test(NAME helpdesk_down COMMAND "${PROJECT_SOURCE_DIR}/scripts/helpdesk" down)
    set_tests_properties(helpdesk_up PROPERTIES FIXTURES_SETUP helpdesk TIMEOUT 900)
    set_tests_properties(helpdesk_forwarding PROPERTIES FIXTURES_REQUIRED helpdesk TIMEOUT 1500)
    set_tests_properties(helpdesk_browser PROPERTIES FIXTURES_REQUIRED helpdesk TIMEOUT 300)
    set_tests_properties(helpdesk_handoff_explorer PROPERTIES
        FIXTURES_REQUIRED helpdesk TIMEOUT 900)
    set_tests_properties(helpdesk_second_checkout PROPERTIES FIXTURES_REQUIRED helpdesk TIMEOUT 300)
    set_tests_properties(helpdesk_down PROPERTIES FIXTURES_CLEANUP helpdesk TIMEOUT 120)
    set_tests_properties(helpdesk_up helpdesk_forwarding helpdesk_browser helpdesk_second_checkout
                         helpdesk_handoff_explorer helpdesk_down PROPERTIES
        LABELS helpdesk
        ENVIRONMENT "HELPDESK_DIR=${CMAKE_CURRENT_BINARY_DIR}/helpdesk")
endif()

# The tool's translation catalogues: Qt Linguist sources in resources/translations/, compiled
# by lrelease at build time and embedded as ":/translations/Language_<XX>.qm". There is no
# English catalogue (the source texts are English) and no Polish or Czech one.
#
# scripts/update-translations brings the .ts files up to date with the code; the target
# SupportCourierSupport_lupdate does the same from a configured build.

set(supportcourier_languages DE ES FR IT JP KO PT RU SC TC)
set(supportcourier_ts_files)
foreach(language IN LISTS supportcourier_languages)
    list(APPEND supportcourier_ts_files
        ${CMAKE_CURRENT_SOURCE_DIR}/resources/translations/Language_${language}.ts)
endforeach()

# The resource object library that this creates is linked into every consumer of the static
# library (the program and each test), like the other resources.
qt_add_translations(SupportCourierSupport
    TS_FILES ${supportcourier_ts_files}
    RESOURCE_PREFIX "/translations"
    LUPDATE_OPTIONS -locations relative
    LRELEASE_OPTIONS -silent)

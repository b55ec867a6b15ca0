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

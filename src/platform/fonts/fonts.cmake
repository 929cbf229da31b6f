# The virtual PC's fonts; the platform library compiles these into cv_platform.
set(CALVANTOR_FONT_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/cp437_unicode.cpp
    ${CMAKE_CURRENT_LIST_DIR}/glyphs_8x16.cpp
    ${CMAKE_CURRENT_LIST_DIR}/glyphs_8x8.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stroke_gothic.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stroke_text.cpp
    ${CMAKE_CURRENT_LIST_DIR}/stroke_triplex.cpp
)

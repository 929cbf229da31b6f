# The font tests; the platform test executable compiles these.
set(CALVANTOR_FONT_TESTS ${CMAKE_CURRENT_LIST_DIR}/fonts_tests.cpp)

# Compile and link options of the web build (Debian's Emscripten). Its libc++ lacks a few C++20
# pieces, which one header supplies to every file; program end unwinds as an exception. The node
# build of the headless host (CALVANTOR_WEB_NODE) keeps its watchdog thread, so it builds with
# threads; the page builds without them, so that any static web server can serve it.
option(CALVANTOR_WEB_NODE "Web build: the headless host for node instead of the page" OFF)
add_compile_options(-fexceptions -include ${CMAKE_CURRENT_LIST_DIR}/libcxx_compat.h)
add_link_options(-fexceptions)
if(CALVANTOR_WEB_NODE)
    add_compile_options(-pthread)
    add_link_options(-pthread)
endif()

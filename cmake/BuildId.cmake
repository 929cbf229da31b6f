# The build's own version: the git description of the sources (tag or commit, "-dirty" when
# tracked files were changed), written into build_id.h at every build and only when it changed.
# No time stamp goes in, so the same sources give the same program. Where the sources are not
# a git checkout, CALVANTOR_BUILD_ID names the build (else it is "unknown").
set(CALVANTOR_BUILD_ID "" CACHE STRING "The build's own version; empty: git describe of the sources")
set(CALVANTOR_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
find_package(Git QUIET)
add_custom_target(calvantor_build_id
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
        -DOUTPUT=${CALVANTOR_GENERATED_DIR}/build_id.h "-DGIT=${GIT_EXECUTABLE}"
        "-DBUILD_ID=${CALVANTOR_BUILD_ID}" -P ${CMAKE_CURRENT_LIST_DIR}/WriteBuildId.cmake
    BYPRODUCTS ${CALVANTOR_GENERATED_DIR}/build_id.h
    COMMENT "Build id"
    VERBATIM)
# The command line prints it (calvantor --version).
add_dependencies(cv_headless calvantor_build_id)
target_include_directories(cv_headless PRIVATE ${CALVANTOR_GENERATED_DIR})

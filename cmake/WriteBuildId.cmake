# cmake -DSOURCE_DIR=... -DOUTPUT=.../build_id.h [-DGIT=git] [-DBUILD_ID=text] -P WriteBuildId.cmake
# Writes #define CALVANTOR_BUILD_ID "..." into OUTPUT, leaving the file alone when it holds that.
if(BUILD_ID STREQUAL "" AND GIT)
    # safe.directory: a build by another user (sudo make install) still reads the checkout.
    execute_process(COMMAND ${GIT} -c safe.directory=${SOURCE_DIR} -C ${SOURCE_DIR}
        describe --tags --always --dirty --abbrev=12
        OUTPUT_VARIABLE BUILD_ID OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
        RESULT_VARIABLE failed)
    if(failed)
        set(BUILD_ID "")
    endif()
endif()
if(BUILD_ID STREQUAL "")
    set(BUILD_ID "unknown")
endif()
string(REPLACE "\\" "\\\\" BUILD_ID "${BUILD_ID}")
string(REPLACE "\"" "\\\"" BUILD_ID "${BUILD_ID}")
set(text "// Written by cmake/WriteBuildId.cmake at build time.\n#define CALVANTOR_BUILD_ID \"${BUILD_ID}\"\n")
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
    file(WRITE ${OUTPUT} "${text}")
endif()

# Cross-builds the program file for 32- and 64-bit Windows with MinGW-w64, and
# for 64-bit Windows also the probe that the tests run under Wine.
#   cmake -DSOURCE=<source> -DBUILD=<folder> -DASSETS=<pictures> -DGENERATOR=<generator> -P cross_build.cmake
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
foreach(target IN ITEMS i686 x86_64)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD}/${target} -G ${GENERATOR}
            -DCMAKE_TOOLCHAIN_FILE=${SOURCE}/cmake/toolchains/mingw-w64-${target}.cmake
            -DTULVICKA_ASSETS=${ASSETS}
        COMMAND_ERROR_IS_FATAL ANY)
    set(targets tulvicka)
    if(target STREQUAL x86_64)
        list(APPEND targets tulvicka_probe)
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} --build ${BUILD}/${target} --parallel ${cores} --target ${targets}
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

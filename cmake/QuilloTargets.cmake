# quillo_library(<name> SOURCES ... [LIBS ...])
# One static library per source folder; the folder's parent is on the include path so
# code includes "folder/Header.h".
function(quillo_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
endfunction()

# quillo_test(<name> SOURCES ... [LIBS ...])
# A GoogleTest program with the shared main (QApplication on the offscreen platform)
# and the recording fakes; every case is registered with CTest.
function(quillo_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE quillo_testsupport ${ARG_LIBS})
    gtest_discover_tests(${name}
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# tavrin_library(NAME SOURCES ... [USES ...]): one folder of src/ as the library tavrin_NAME.
function(tavrin_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_library(tavrin_${name} STATIC ${arg_SOURCES})
    target_include_directories(tavrin_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(tavrin_${name} PUBLIC ${arg_USES})
endfunction()

# tavrin_test(NAME SOURCES ... [USES ...] [LABEL label]): the test program NAME_test.
function(tavrin_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "LABEL" "SOURCES;USES")
    if(NOT arg_LABEL)
        set(arg_LABEL ${name})
    endif()
    add_executable(${name}_test ${arg_SOURCES})
    target_link_libraries(${name}_test PRIVATE ${arg_USES} tavrin_test_support GTest::gmock_main)
    gtest_discover_tests(${name}_test
        TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL})
endfunction()

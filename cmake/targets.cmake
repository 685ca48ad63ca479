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
    target_link_libraries(${name}_test PRIVATE
        ${arg_USES} tavrin_test_support tavrin_test_reports GTest::gmock_main)
    gtest_discover_tests(${name}_test
        TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
        PROPERTIES LABELS ${arg_LABEL})
endfunction()

# tavrin_module(NAME FILE path EXPORTS symbol... SOURCES ...): the plug-in for one host interface,
# as the target tavrin_NAME and the given file of the build folder. It exports the given symbols
# and no others but, in the checked build, the hook with which the thread tests catch a failed
# check. Its version script names only what it defines: a linker may refuse any other name.
function(tavrin_module name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FILE" "EXPORTS;SOURCES")
    cmake_path(GET arg_FILE PARENT_PATH folder)
    cmake_path(GET arg_FILE FILENAME file)
    if(TAVRIN_CHECKED)
        list(APPEND arg_EXPORTS tavrin_set_thread_check_hook)
    endif()
    set(exports ${CMAKE_CURRENT_BINARY_DIR}/exports.map)
    list(JOIN arg_EXPORTS "; " names)
    file(CONFIGURE OUTPUT ${exports} CONTENT "{\n    global: ${names};\n    local: *;\n};\n")

    add_library(tavrin_${name} MODULE
        ${arg_SOURCES} ${PROJECT_SOURCE_DIR}/src/plugin/thread_check_hook.cpp)
    target_link_libraries(tavrin_${name} PRIVATE tavrin_plugin)
    target_include_directories(tavrin_${name} SYSTEM PRIVATE ${PLUGIN_INTERFACES_INCLUDE_DIR})
    target_link_options(tavrin_${name} PRIVATE
        LINKER:--version-script=${exports},--exclude-libs,ALL,--as-needed
        LINKER:-z,now) # or the audio thread's first call of a function would have to look it up
    if(NOT TAVRIN_SANITIZE)
        target_link_options(tavrin_${name} PRIVATE LINKER:--no-undefined)
    elseif(TAVRIN_SANITIZE STREQUAL "thread")
        # The C library's atexit runs a module's handlers when it is unloaded. ThreadSanitizer's
        # would keep them until the process ends, when their code is gone.
        target_link_options(tavrin_${name} PRIVATE
            LINKER:--whole-archive,-l:libc_nonshared.a,--no-whole-archive)
    endif()
    set_target_properties(tavrin_${name} PROPERTIES
        PREFIX "" OUTPUT_NAME ${file} SUFFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${folder}
        LINK_DEPENDS ${exports})
endfunction()

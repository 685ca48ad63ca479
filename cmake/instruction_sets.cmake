# tavrin_library_per_instruction_set(NAME SOURCES ... USES ...): the same sources as two libraries.
#
#   tavrin_NAME        runs on any x86-64, and is an ordinary library.
#   tavrin_NAME_avx2   offers only what is defined in the namespace tavrin::avx2.
#
# Both define the same inline functions, and a linker keeps one copy of each: were that the AVX2
# copy, the baseline would crash on an older processor. So the AVX2 objects are first linked into
# one, and all their other symbols made local to it. For the same reason these sources must have
# no static initialiser, which would run on every processor; the linkage test looks for one.
function(tavrin_library_per_instruction_set name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")

    tavrin_library(${name} SOURCES ${arg_SOURCES} USES ${arg_USES})
    target_compile_definitions(tavrin_${name} PRIVATE TAVRIN_INSTRUCTION_SET=baseline)

    set(objects tavrin_${name}_avx2_objects)
    add_library(${objects} OBJECT ${arg_SOURCES})
    target_link_libraries(${objects} PRIVATE ${arg_USES})
    target_compile_definitions(${objects} PRIVATE TAVRIN_INSTRUCTION_SET=avx2)
    # A symbol that GCC marks as unique could not be made local.
    target_compile_options(${objects} PRIVATE -mavx2 $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
    # GCC would copy records in half vectors, and stall wherever a whole one is then loaded.
    target_compile_options(${objects} PRIVATE
        $<$<CXX_COMPILER_ID:GNU>:-mmove-max=256 -mstore-max=256>)
    set_target_properties(${objects} PROPERTIES EXPORT_COMPILE_COMMANDS OFF)

    foreach(target tavrin_${name} ${objects})
        target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O3>)
    endforeach()

    find_program(GNU_LINKER ld.bfd REQUIRED) # whichever linker the compiler prefers
    set(sealed ${CMAKE_CURRENT_BINARY_DIR}/${name}_avx2.o)
    add_custom_command(OUTPUT ${sealed}
        COMMAND ${GNU_LINKER} -r --force-group-allocation -o ${sealed} $<TARGET_OBJECTS:${objects}>
        COMMAND ${CMAKE_OBJCOPY} --wildcard --keep-global-symbol=_ZN6tavrin4avx2* ${sealed}
        DEPENDS ${objects} $<TARGET_OBJECTS:${objects}>
        COMMAND_EXPAND_LISTS VERBATIM)
    tavrin_library(${name}_avx2 SOURCES ${sealed} USES ${arg_USES})
    set_target_properties(tavrin_${name}_avx2 PROPERTIES LINKER_LANGUAGE CXX)
endfunction()

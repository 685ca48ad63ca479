set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Everything ends up in a library that shares its process with a host and other plug-ins.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_CHECKED "-O1 -g1 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS")

# The checked build is any that leaves NDEBUG undefined, as the code asks. It keeps the assertions
# and the thread checks, and its plug-in files export the hook that the thread tests set.
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}" MATCHES "-DNDEBUG")
    set(TAVRIN_CHECKED OFF)
else()
    set(TAVRIN_CHECKED ON)
endif()

add_compile_options(
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Wdouble-promotion -Werror
    -Wno-missing-field-initializers # designated initializers may leave members at their defaults
    -ffp-contract=off               # the same samples on every processor
    -fno-math-errno                 # lets a square root be one instruction
)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # It would also object to conversions that are meant, and to a fold over a single comparison.
    add_compile_options(-Wno-double-promotion -Wno-parentheses-equality)
endif()

set(TAVRIN_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(TAVRIN_SANITIZE)
    add_compile_options(-fsanitize=${TAVRIN_SANITIZE} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${TAVRIN_SANITIZE})
endif()

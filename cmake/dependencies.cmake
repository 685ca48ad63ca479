# Every library comes from a Debian package (scripts/lib/packages.sh) and is either header-only
# or linked statically, so that the plug-in needs none of them at run time.
find_package(Threads REQUIRED)
find_package(Boost REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(tl-expected REQUIRED)
find_library(UTF8PROC_LIBRARY libutf8proc.a REQUIRED)
find_path(KISSFFT_INCLUDE_DIR kissfft/kissfft.hh REQUIRED)

# Every library comes from a Debian package (scripts/lib/packages.sh) and is either header-only
# or linked statically, so that the plug-in needs none of them at run time.
find_package(Threads REQUIRED)
find_package(Boost REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(tl-expected REQUIRED)
find_library(UTF8PROC_LIBRARY libutf8proc.a REQUIRED)
find_path(KISSFFT_INCLUDE_DIR kissfft/kissfft.hh REQUIRED)
find_path(XXHASH_INCLUDE_DIR xxhash.h REQUIRED)

# The declarations of CLAP (clap/) and of VST3 (travesty/). No code of that package is used.
find_path(PLUGIN_INTERFACES_INCLUDE_DIR travesty/factory.h
    PATHS /usr/share/dpf/distrho/src REQUIRED)

find_path(FLAC_INCLUDE_DIR FLAC/stream_decoder.h REQUIRED)
find_library(FLAC_LIBRARY libFLAC.a REQUIRED)
find_library(OGG_LIBRARY libogg.a REQUIRED)
add_library(tavrin_flac INTERFACE)
target_include_directories(tavrin_flac SYSTEM INTERFACE ${FLAC_INCLUDE_DIR})
target_link_libraries(tavrin_flac INTERFACE ${FLAC_LIBRARY} ${OGG_LIBRARY})

find_path(IMGUI_INCLUDE_DIR imgui.h PATH_SUFFIXES imgui REQUIRED)
find_library(IMGUI_LIBRARY libimgui.a REQUIRED)
find_library(STB_LIBRARY libstb.a REQUIRED) # the toolkit's font rasteriser
add_library(tavrin_imgui INTERFACE)
target_include_directories(tavrin_imgui SYSTEM INTERFACE ${IMGUI_INCLUDE_DIR})
target_link_libraries(tavrin_imgui INTERFACE ${IMGUI_LIBRARY} ${STB_LIBRARY} ${CMAKE_DL_LIBS})

# The editor's typefaces, which are built into the plug-in.
find_file(SANS_FONT Inter-Medium.otf PATH_SUFFIXES share/fonts/opentype/inter REQUIRED)
find_file(MONO_FONT JetBrainsMono-Medium.ttf
    PATH_SUFFIXES share/fonts/truetype/jetbrains-mono REQUIRED)

# The two that come with the user's desktop and graphics driver, and so are linked dynamically.
find_package(X11 REQUIRED)
set(OpenGL_GL_PREFERENCE LEGACY) # libGL, which every driver has
find_package(OpenGL REQUIRED)

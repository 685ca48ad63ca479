#include "gui/toolkit/font_files.h"

// The build passes the paths of the two files, and the assembler copies them in.
#define TAVRIN_EMBED(name, path)                                                                   \
    asm(".pushsection .rodata\n" #name "_begin: .incbin \"" path "\"\n" #name "_end:\n"            \
        ".popsection");                                                                            \
    extern "C" [[gnu::visibility("hidden")]] const unsigned char name##_begin[], name##_end[]

TAVRIN_EMBED(tavrin_sans, TAVRIN_SANS_FONT);
TAVRIN_EMBED(tavrin_mono, TAVRIN_MONO_FONT);

namespace tavrin::gui {

std::span<const unsigned char> font_file(Family family) {
    if (family == Family::Mono) return {tavrin_mono_begin, tavrin_mono_end};
    return {tavrin_sans_begin, tavrin_sans_end};
}

} // namespace tavrin::gui

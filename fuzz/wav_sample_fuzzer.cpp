// A WAV file as a note and as a release sample of a piano folder.

#include "listen.h"
#include "seeds.h"

namespace tavrin {

void fuzz::run(std::string_view input) {
    sandbox().write("piano/rel40.wav", input);
    perform_sample_set(sandbox().write("piano/C4v1.wav", input).parent_path());
}

fuzz::Texts fuzz::seeds() {
    return wav_seeds();
}

fuzz::Texts fuzz::dictionary() {
    return wav_words();
}

} // namespace tavrin

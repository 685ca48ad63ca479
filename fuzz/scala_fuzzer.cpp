// A Scala file as the tuning of each engine.

#include "dsp/tuning/scala.h"
#include "fuzzer.h"
#include "listen.h"

#include <cmath>

namespace tavrin::fuzz {

// An input that fails to parse ends here. One that loads is played through each engine, and its
// offsets are checked after the last.
void run(std::string_view input) {
    const Result<Scale> scale = load_scl(sandbox().write("scale.scl", input));
    if (!scale) return;

    // The root is taken from the input's length modulo the number of root names, so it stays in
    // range while inputs of different lengths reach different roots.
    test::EngineRig rig({{param::tuning, TuningSystem::ScalaFile},
                         {param::tuning_root, input.size() % ROOT_NAMES.size()},
                         {param::drive, 0}},
                        rate_for(input));
    rig.shared.set_scala(std::make_shared<const Scale>(*scale));
    rig.shared.banks.send(small_bank());
    // The rig is shared by the engines: the scale and the bank sent above stay, and only the
    // engine row changes.
    for (std::size_t engine = 0; engine < ENGINE_NAMES.size(); ++engine) {
        rig.set({{param::engine, engine}});
        perform(rig);
    }
    for (const Relaxed<float>& offset : rig.shared.tuning_offsets)
        require(std::isfinite(offset.load()), "every key has a pitch");
}

Texts seeds() {
    // Between them: comments, CRLF, a ratio, cents with trailing text, a negative step, an
    // exponent and an empty description.
    return {"! just.scl\r\n!\r\nJust\r\n 3\r\n 5/4\r\n 701.955 a fifth\r\n 2\r\n",
            "Uşşak\n2\n-150.0\n1.2e3\n", "\n1\n0.\n"};
}

Texts dictionary() {
    return {"\n",   "!",     "/",   ".",   "-",      "e38",    "e-38",
            "e308", "e-308", "inf", "nan", "\u00A0", "3.4e38", "18446744073709551615"};
}

} // namespace tavrin::fuzz

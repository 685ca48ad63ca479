// libFuzzer's entry points. With the one argument --prepare, a fuzzer writes its seeds and its
// dictionary into the current folder and exits.

#include "fuzzer.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>

namespace tavrin::fuzz {
namespace {

// Files are numbered from seed-1, and opened as binary because seeds hold arbitrary bytes.
void write_seeds(const Path& folder) {
    std::filesystem::create_directories(folder);
    int number = 0;
    for (const std::string& seed : seeds())
        std::ofstream(folder / fmt::format("seed-{}", ++number), std::ios::binary) << seed;
}

// Writes one quoted word to a line with each byte in hex, so quotes and backslashes need no
// escaping: ID3 becomes "\x49\x44\x33".
void write_dictionary(const Path& path) {
    std::ofstream file(path);
    for (const std::string& word : dictionary()) {
        file << '"';
        for (const unsigned char byte : word) file << fmt::format("\\x{:02X}", byte);
        file << "\"\n";
    }
}

} // namespace

const test::Sandbox& sandbox() {
    static const test::Sandbox folder;
    return folder;
}

// libFuzzer catches the abort and keeps the input that led to it.
void require(bool condition, const char* what) {
    if (condition) return;
    fmt::print(stderr, "ERROR: it does not hold that {}\n", what);
    std::abort();
}

} // namespace tavrin::fuzz

extern "C" int LLVMFuzzerInitialize(const int* argc, char*** argv) {
    // Exits before libFuzzer starts, so no input is run.
    if (*argc == 2 && std::string_view((*argv)[1]) == "--prepare") {
        tavrin::fuzz::write_seeds("corpus");
        tavrin::fuzz::write_dictionary("dictionary");
        std::exit(EXIT_SUCCESS);
    }
    // Makes the folder before the first input, even for a fuzzer whose run() never asks for it.
    tavrin::fuzz::sandbox();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tavrin::fuzz::run({reinterpret_cast<const char*>(data), size});
    return 0;
}

/*
 * Reads the clocks, the allocator's counters and the text files under /proc, so it needs Linux
 * with glibc. The peak readings work as a pair: reset_peak_megabytes() sets the base from which a
 * later peak_megabytes() is judged.
 */
#include "meters.h"

#include "util/text.h"

#include <malloc.h>

#include <chrono>
#include <ctime>
#include <fstream>

namespace tavrin::bench {
namespace {

/// The value in the first line of the form "name: value".
std::string field(const char* file, std::string_view name) {
    // A file that cannot be opened yields no lines, and so ends in the same exception as a missing
    // name.
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        if (line.starts_with(name)) return std::string(trim(line.substr(line.find(':') + 1)));
    throw std::runtime_error(std::string(file) + " has no " + std::string(name));
}

} // namespace

std::string processor_name() {
    return field("/proc/cpuinfo", "model name");
}

double wall_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

double thread_seconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double heap_megabytes() {
    const auto heap = mallinfo2();
    // Blocks that malloc maps directly are counted apart from those in its arenas, so both are
    // added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

void release_free_memory() {
    malloc_trim(0);
}

double reset_peak_megabytes() {
    constexpr char RESET_PEAK = '5';
    // The temporary stream is flushed and closed at the end of this statement, before the peak is
    // read back.
    std::ofstream("/proc/self/clear_refs") << RESET_PEAK;
    return peak_megabytes();
}

double peak_megabytes() {
    const std::string kibibytes = field("/proc/self/status", "VmHWM");
    return parse_number<double>(first_word(kibibytes)).value() * 1024 / 1e6;
}

} // namespace tavrin::bench

/*
 * Gives a test its own folder and environment, and undoes both at the end of the scope. Sandbox
 * makes the folder first and then points TAVRIN_HOME at it, so it has to exist before the code
 * under test looks for its data folder.
 */
#include "support/sandbox.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace tavrin::test {
namespace {

void assign(const char* name, const std::optional<std::string>& value) {
    value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
}

Path make_temporary_folder() {
    std::string pattern = std::filesystem::temp_directory_path() / "tavrin-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
    return pattern;
}

} // namespace

ScopedVariable::ScopedVariable(const char* name, const std::optional<std::string>& value)
    : name_(name) {
    // Copied into a string, as setenv may invalidate the pointer that getenv returned.
    if (const char* previous = std::getenv(name)) previous_ = previous;
    assign(name, value);
}

ScopedVariable::~ScopedVariable() {
    assign(name_, previous_);
}

Sandbox::Sandbox() : path_(make_temporary_folder()), data_folder_("TAVRIN_HOME", path_.native()) {}

Sandbox::~Sandbox() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of a destructor. The
    // variable is restored after this, when the members are destroyed.
    std::filesystem::remove_all(path_, ignored);
}

Path Sandbox::write(const Path& relative, std::string_view bytes) const {
    Path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // Without the flush, a failed write could go unnoticed until the stream closes.
    if (!(std::ofstream(file, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + file.native());
    return file;
}

} // namespace tavrin::test

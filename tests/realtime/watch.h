#pragma once

#include <functional>
#include <string_view>

namespace tavrin::test {

/// Runs `work`, and names the first function that it called which may allocate, free, wait or
/// touch a file; empty if it called none. Calls from a loaded library count; other threads' do not.
std::string_view first_forbidden_call(const std::function<void()>& work);

} // namespace tavrin::test

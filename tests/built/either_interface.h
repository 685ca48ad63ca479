/*
 * Runs each test of a suite once per plug-in interface by passing the path of the built plug-in as
 * the test parameter, which start() loads and activates.
 */
#pragma once

#include "host/plugin.h"
#include "support/sandbox.h"

#include <gtest/gtest.h>

namespace tavrin::test {

/// A test that runs once through CLAP and once through VST3.
class EitherInterface : public testing::TestWithParam<const char*> {
protected:
    static constexpr std::size_t RATE = 48000;
    static constexpr std::size_t MAX_FRAMES = 8192;

    /// Another instance, active.
    static std::unique_ptr<host::Plugin> start() {
        std::unique_ptr<host::Plugin> started = host::Plugin::load(GetParam());
        started->activate(RATE, MAX_FRAMES);
        return started;
    }

    host::ParamChange change(ParamId row, double normalized) const {
        return {plugin->id_of(row), normalized};
    }

    // Stays ahead of the plug-in, whose initializer already loads an instance.
    Sandbox sandbox;
    std::unique_ptr<host::Plugin> plugin = start();
};

// The names go by position, so the CLAP path has to stay first in the list.
#define THROUGH_EITHER_INTERFACE(suite)                                                            \
    INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(TAVRIN_CLAP_PATH, TAVRIN_VST3_PATH),         \
                             [](const auto& run) { return run.index == 0 ? "clap" : "vst3"; })

} // namespace tavrin::test

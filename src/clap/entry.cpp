/*
 * Makes the plugin known to a CLAP host. The host finds clap_entry, asks it for the plugin
 * factory, reads the single descriptor there and passes its id back to have an instance made. The
 * tables are constants, so loading and unloading have nothing to set up or free.
 */
#include "clap/instance.h"
#include "plugin/guard.h"
#include "plugin/identity.h"

#include <clap/entry.h>
#include <clap/plugin-factory.h>

#include <string_view>

namespace tavrin::clap {
namespace {

constexpr clap_version INTERFACE_VERSION{1, 2, 2};

// The null ends the list, which carries no count.
constexpr const char* FEATURES[] = {CLAP_PLUGIN_FEATURE_INSTRUMENT, CLAP_PLUGIN_FEATURE_SYNTHESIZER,
                                    CLAP_PLUGIN_FEATURE_STEREO, nullptr};

// Each instance's record points to this descriptor, so it must outlive them all.
constexpr clap_plugin_descriptor DESCRIPTOR{
    .clap_version = INTERFACE_VERSION,
    .id = "com.tavrin-audio.tavrin",
    .name = identity::NAME,
    .vendor = identity::VENDOR,
    .url = "",
    .manual_url = nullptr,
    .support_url = nullptr,
    .version = identity::VERSION,
    .description =
        "Polyphonic synthesizer with wavetables, modeled & sampled piano and an arpeggiator",
    .features = const_cast<const char**>(FEATURES), // the packaged header lacks a const
};

// Comparing with a view goes by content, not by address. The null test must come first, since a
// view cannot be made from null.
bool matches(const char* text, std::string_view expected) {
    return text && text == expected;
}

const clap_plugin_descriptor* get_descriptor(const clap_plugin_factory*, std::uint32_t index) {
    return index == 0 ? &DESCRIPTOR : nullptr;
}

const clap_plugin* create_plugin(const clap_plugin_factory*, const clap_host* host,
                                 const char* id) {
    if (!host || !matches(id, DESCRIPTOR.id)) return nullptr;
    // Nothing here keeps the new Instance: the host owns it through its record and ends it with
    // record.destroy.
    return guarded<const clap_plugin*>(nullptr,
                                       [&] { return &(new Instance(DESCRIPTOR, *host))->record; });
}

constexpr clap_plugin_factory FACTORY{
    .get_plugin_count = [](const clap_plugin_factory*) { return 1U; },
    .get_plugin_descriptor = get_descriptor,
    .create_plugin = create_plugin,
};

bool init(const char*) {
    return true;
}

void deinit() {}

const void* get_factory(const char* id) {
    return matches(id, CLAP_PLUGIN_FACTORY_ID) ? &FACTORY : nullptr;
}

} // namespace
} // namespace tavrin::clap

// Hosts look this symbol up by its exact name, so it stands outside the namespaces.
const clap_plugin_entry clap_entry{
    .clap_version = tavrin::clap::INTERFACE_VERSION,
    .init = tavrin::clap::init,
    .deinit = tavrin::clap::deinit,
    .get_factory = tavrin::clap::get_factory,
};

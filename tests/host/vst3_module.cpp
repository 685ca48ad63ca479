/*
 * Starts and stops a VST3 bundle's module and creates the first component of its factory.
 * `ModuleEntry` has to succeed before the factory is asked for, and `ModuleExit` runs while the
 * library is still open, as members are destroyed after the destructor's body.
 */
#include "host/vst3_module.h"

namespace tavrin::host {

Vst3Module::Vst3Module(const Path& bundle) : library_(binary_of(bundle)) {
    // A throw here skips the destructor, so `ModuleExit` is not called for a module that refused.
    require(library_.symbol<bool(void*)>("ModuleEntry")(nullptr), "the module refused to start");
}

Vst3Module::~Vst3Module() {
    library_.symbol<bool()>("ModuleExit")();
}

sdk::IPtr<sdk::IPluginFactory> Vst3Module::factory() const {
    sdk::IPluginFactory* const made = library_.symbol<sdk::IPluginFactory*()>("GetPluginFactory")();
    require(made != nullptr, "the module has no factory");
    // `owned` takes over the returned reference without adding another.
    return sdk::owned(made);
}

sdk::IPtr<sdk::IComponent> Vst3Module::create(sdk::IPluginFactory& factory) {
    sdk::PClassInfo info;
    void* made = nullptr;
    require(factory.getClassInfo(0, &info) == sdk::kResultOk &&
                factory.createInstance(info.cid, sdk::IComponent_iid, &made) == sdk::kResultOk,
            "the plug-in could not be created");
    return sdk::owned(static_cast<sdk::IComponent*>(made));
}

// Paths are the standard library's one conversion between these that is not deprecated.

std::string to_utf8(const sdk::TChar* text) {
    return Path(text).string();
}

std::u16string to_utf16(const std::string& text) {
    return Path(text).u16string();
}

} // namespace tavrin::host

#pragma once

#include "host/library.h"
#include "host/vst3_objects.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstcomponent.h>

namespace tavrin::host {

/// An open bundle. Whatever came out of it must be released before it closes.
class Vst3Module {
public:
    explicit Vst3Module(const Path& bundle);
    ~Vst3Module();

    sdk::IPtr<sdk::IPluginFactory> factory() const;

    /// An instance of the factory's first class, not yet initialized.
    static sdk::IPtr<sdk::IComponent> create(sdk::IPluginFactory& factory);

private:
    Library library_;
};

/// Another interface of an object, which must have it.
template <class Interface>
sdk::IPtr<Interface> query(sdk::FUnknown* object, const sdk::TUID iid) {
    void* found = nullptr;
    require(object->queryInterface(iid, &found) == sdk::kResultOk, "an interface is missing");
    return sdk::owned(static_cast<Interface*>(found));
}

std::string to_utf8(const sdk::TChar* text);
std::u16string to_utf16(const std::string& text);

} // namespace tavrin::host

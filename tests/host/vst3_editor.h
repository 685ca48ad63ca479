/*
 * Declares the host side of a VST3 editor, with the frame and the run loop that are lent to its
 * view. The frame owns the run loop and refers back to the editor, whose `on_size_request` decides
 * on resizes. A null `view_` means that the editor is closed.
 */
#pragma once

#include "host/editor.h"
#include "host/vst3_objects.h"

#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/gui/iplugview.h>

namespace tavrin::host {

/// Answers a size request with `onSize` from inside it, as the SDK prescribes.
class Vst3Editor final : public Editor {
public:
    // The controller is kept by reference, so it must outlive the editor.
    explicit Vst3Editor(sdk::IEditController& controller) : controller_(controller) {}

    bool open(unsigned long parent) override;
    void close() override;
    bool has_timer() const override { return frame_.run_loop.timer != nullptr; }
    void tick() override;
    Size size() override;
    bool set_scale(double factor) override;
    Size resize(Size wanted) override;

private:
    struct RunLoop final : Lent<sdk::Linux::IRunLoop> {
        // Only timers are offered; a request to watch a file descriptor is turned down.
        sdk::tresult registerEventHandler(sdk::Linux::IEventHandler*, int) override {
            return sdk::kNotImplemented;
        }
        sdk::tresult unregisterEventHandler(sdk::Linux::IEventHandler*) override {
            return sdk::kNotImplemented;
        }
        sdk::tresult registerTimer(sdk::Linux::ITimerHandler* handler,
                                   sdk::Linux::TimerInterval) override;
        sdk::tresult unregisterTimer(sdk::Linux::ITimerHandler* handler) override;

        sdk::IPtr<sdk::Linux::ITimerHandler> timer;
    };

    struct Frame final : Lent<sdk::IPlugFrame> {
        explicit Frame(Editor& owner) : editor(owner) {}

        sdk::tresult queryInterface(const sdk::TUID wanted, void** out) override;
        sdk::tresult resizeView(sdk::IPlugView* view, sdk::ViewRect* rect) override;

        Editor& editor;
        RunLoop run_loop;
    };

    sdk::IEditController& controller_;
    // Declared before `view_`, so that on destruction the view's reference is dropped while the
    // frame still exists.
    Frame frame_{*this};
    sdk::IPtr<sdk::IPlugView> view_;
};

} // namespace tavrin::host

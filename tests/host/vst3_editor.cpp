/*
 * Plays the host's part around one VST3 editor view. `open` creates the view from the controller,
 * lends it a frame and attaches it to the X11 window. Through that frame the view gets the run
 * loop and asks for new sizes. Time passes only through `tick`, which fires the registered timer
 * by hand.
 */
#include "host/vst3_editor.h"

#include "host/vst3_module.h"

#include <pluginterfaces/gui/iplugviewcontentscalesupport.h>

namespace tavrin::host {
namespace {

Editor::Size size_of(const sdk::ViewRect& rect) {
    return {rect.getWidth(), rect.getHeight()};
}

} // namespace

sdk::tresult Vst3Editor::RunLoop::registerTimer(sdk::Linux::ITimerHandler* handler,
                                                sdk::Linux::TimerInterval) {
    // One timer at a time: a second is refused until the first is unregistered. The interval is
    // ignored.
    if (timer) return sdk::kResultFalse;
    timer = handler;
    return sdk::kResultOk;
}

sdk::tresult Vst3Editor::RunLoop::unregisterTimer(sdk::Linux::ITimerHandler* handler) {
    if (handler != timer) return sdk::kInvalidArgument;
    timer = nullptr;
    return sdk::kResultOk;
}

sdk::tresult Vst3Editor::Frame::queryInterface(const sdk::TUID wanted, void** out) {
    if (!sdk::FUnknownPrivate::iidEqual(wanted, sdk::Linux::IRunLoop_iid))
        return Lent::queryInterface(wanted, out);
    // The caller owns the reference that it gets, and `close` checks that it was released.
    run_loop.addRef();
    *out = static_cast<sdk::Linux::IRunLoop*>(&run_loop);
    return sdk::kResultOk;
}

sdk::tresult Vst3Editor::Frame::resizeView(sdk::IPlugView* view, sdk::ViewRect* rect) {
    return editor.on_size_request(size_of(*rect)) ? view->onSize(rect) : sdk::kResultFalse;
}

bool Vst3Editor::open(unsigned long parent) {
    const sdk::FIDString type = sdk::kPlatformTypeX11EmbedWindowID;
    view_ = sdk::owned(controller_.createView(sdk::ViewType::kEditor));
    require(view_ && view_->isPlatformTypeSupported(type) == sdk::kResultTrue &&
                view_->canResize() == sdk::kResultTrue,
            "there is no resizable X11 editor");
    // Set before `attached`, so that the plug-in can already reach the run loop while it attaches.
    view_->setFrame(&frame_);
    if (view_->attached(reinterpret_cast<void*>(parent), type) != sdk::kResultOk) view_ = nullptr;
    return view_ != nullptr;
}

void Vst3Editor::close() {
    if (!view_) return;
    view_->removed();
    view_->setFrame(nullptr);
    view_ = nullptr;
    // One is the host's own reference from construction; anything above it was kept by the
    // plug-in.
    require(frame_.run_loop.references == 1, "the run loop was not given back");
}

void Vst3Editor::tick() {
    if (has_timer()) frame_.run_loop.timer->onTimer();
}

Editor::Size Vst3Editor::size() {
    sdk::ViewRect rect;
    require(view_->getSize(&rect) == sdk::kResultOk, "the editor has no size");
    return size_of(rect);
}

bool Vst3Editor::set_scale(double factor) {
    const auto scalable =
        query<sdk::IPlugViewContentScaleSupport>(view_, sdk::IPlugViewContentScaleSupport_iid);
    return scalable->setContentScaleFactor(static_cast<float>(factor)) == sdk::kResultOk;
}

Editor::Size Vst3Editor::resize(Size wanted) {
    sdk::ViewRect rect(0, 0, wanted.first, wanted.second);
    // `checkSizeConstraint` may alter the rectangle, so `onSize` and the answer both use what it
    // left there.
    require(view_->checkSizeConstraint(&rect) == sdk::kResultTrue &&
                view_->onSize(&rect) == sdk::kResultOk,
            "the size was refused");
    return size_of(rect);
}

} // namespace tavrin::host

/*
 * Lets a host embed an instance's editor in an X11 window. `create_view` makes a `View`, and the
 * constant tables at the end turn the host's calls into calls on it. While attached, the view
 * holds the host's run loop, whose timer drives the editor's frames; whether `run_loop_` is set is
 * also how the view knows that it is attached. The host has to set the frame before it attaches
 * the view, because the run loop is asked of the frame.
 */
#include "vst3/view.h"

#include "plugin/guard.h"
#include "util/numeric.h"
#include "vst3/instance.h"

#include <string_view>

namespace tavrin::vst3 {
namespace {

/// A host's handle on an instance's editor. It may hold several, but attach only one at a time.
class View final : public Object {
public:
    explicit View(Instance& instance);
    ~View() override {
        // Covers a host that drops the view without calling `removed`. The instance is let go
        // last, since detaching still closes its editor.
        detach();
        instance_.unref();
    }

    static View& of(void* self) { return Object::of<View>(self); }

    /// For the call of that name, which the host must make on its main thread.
    static View& on_main_thread(void* self, const char* call) {
        View& view = of(self);
        view.instance_.threads.expect(HostThread::Main, call);
        return view;
    }

    Editor& editor() { return instance_.plugin.editor(); }

    bool attach(window::NativeHandle parent);
    void detach();
    void run_frame();
    bool set_scale(float factor);

    /// Not counted: the frame owns the view, and some hosts destroy it without a word.
    v3_plugin_frame** frame = nullptr;

private:
    Editor::SizeRequest size_request();
    v3_timer_handler** timer_handler();

    Instance& instance_;
    HostRef<v3_run_loop> run_loop_; ///< While attached.
};

window::PixelSize size_of(const v3_view_rect& rect) {
    // Subtracted as doubles, because the distance between two ints may not fit in an int: from
    // -2147483648 to 2147483647 it is 4294967295. Only the lengths are kept, so a rectangle of 10,
    // 20, 110, 220 gives 100 by 200.
    const auto length = [](double from, double to) { return saturate<int>(to - from); };
    return {length(rect.left, rect.right), length(rect.top, rect.bottom)};
}

v3_view_rect rect_of(window::PixelSize size) {
    return {0, 0, size.width, size.height};
}

HostRef<v3_run_loop> run_loop_of(v3_plugin_frame** frame) {
    v3_run_loop** loop = nullptr;
    // Without a frame, or with a host that offers no run loop, the result is null and attaching
    // fails.
    if (!frame || v3_cpp_obj_query_interface(frame, v3_run_loop_iid, &loop) != V3_OK)
        return nullptr;
    return HostRef<v3_run_loop>(loop);
}

// Finds the run loop, opens the editor, then starts the timer, and gives up at the first step that
// fails. The loop is stored only once all three have worked, so a failed attempt leaves the view
// unattached and a later `detach` has nothing to undo.
bool View::attach(window::NativeHandle parent) {
    HostRef<v3_run_loop> loop = run_loop_of(frame);
    if (!loop || !editor().open(parent)) return false;
    if (v3_cpp_obj(loop.get())
            ->register_timer(loop.get(), timer_handler(), Editor::FRAME_MILLISECONDS) != V3_OK) {
        // Has to be undone here: with `run_loop_` still unset, `detach` would return early and
        // leave the editor open.
        editor().close();
        return false;
    }
    run_loop_ = std::move(loop);
    return true;
}

void View::detach() {
    // Taking the loop out first marks the view as unattached before the editor closes, so a frame
    // that came in meanwhile would do nothing, and the destructor can follow `removed` without
    // closing twice. The local reference keeps the loop there for the timer's removal.
    const HostRef<v3_run_loop> loop = std::move(run_loop_);
    if (!loop) return;
    editor().close();
    v3_cpp_obj(loop.get())->unregister_timer(loop.get(), timer_handler());
}

void View::run_frame() {
    if (!run_loop_) return;
    ref(); // the host may let go of the view from inside the frame
    editor().frame(size_request());
    // This may be the last reference, so nothing after it may touch the view.
    unref();
}

bool View::set_scale(float factor) {
    return editor().set_scale(static_cast<double>(factor), size_request());
}

// Gives the editor a function with which it can ask the host for another size. It answers false if
// there is no frame or the host refuses. It reads `frame` when called, not when made, and captures
// the view itself, so it must not be used after the view is gone.
Editor::SizeRequest View::size_request() {
    return [this](window::PixelSize size) {
        v3_view_rect rect = rect_of(size);
        auto** const self = static_cast<v3_plugin_view**>(primary());
        return frame && v3_cpp_obj(frame)->resize_view(frame, self, &rect) == V3_OK;
    };
}

// Registering and unregistering both go through here, so the timer is removed under the same
// handler it was added with.
v3_timer_handler** View::timer_handler() {
    return static_cast<v3_timer_handler**>(find_interface(v3_timer_handler_iid));
}

v3_result answer(bool yes) {
    return yes ? V3_TRUE : V3_FALSE;
}

v3_result is_platform_type_supported(void*, const char* type) {
    return answer(type && std::string_view(type) == V3_VIEW_PLATFORM_TYPE_X11);
}

v3_result attached(void* self, void* parent, const char* type) {
    View& view = View::on_main_thread(self, "attached");
    // The type is tested first, so `parent` is read as a window handle only when the host says
    // that it is an X11 window.
    return answer(is_platform_type_supported(self, type) == V3_TRUE &&
                  view.attach(reinterpret_cast<window::NativeHandle>(parent)));
}

v3_result removed(void* self) {
    // A view that is not attached gets the same answer, as detaching it does nothing.
    View::on_main_thread(self, "removed").detach();
    return V3_OK;
}

v3_result get_size(void* self, v3_view_rect* rect) {
    View& view = View::on_main_thread(self, "getSize");
    if (!rect) return V3_INVALID_ARG;
    *rect = rect_of(view.editor().size().pixels());
    return V3_OK;
}

v3_result on_size(void* self, v3_view_rect* rect) {
    View& view = View::on_main_thread(self, "onSize");
    if (!rect) return V3_INVALID_ARG;
    view.editor().set_size(size_of(*rect));
    return V3_OK;
}

// Never refuses a size: the host's rectangle is overwritten with the nearest size that the editor
// accepts, its corner moved to zero, for the host to use instead.
v3_result check_size_constraint(void* self, v3_view_rect* rect) {
    View& view = View::on_main_thread(self, "checkSizeConstraint");
    if (!rect) return V3_INVALID_ARG;
    *rect = rect_of(view.editor().size().nearest(size_of(*rect)));
    return V3_TRUE;
}

v3_result set_frame(void* self, v3_plugin_frame** frame) {
    // Null is accepted and clears the frame, after which size requests answer false and attaching
    // fails.
    View::of(self).frame = frame;
    return V3_OK;
}

// The window gets its keys and its wheel from the window system, so the host's are declined.
constexpr v3_plugin_view_cpp VIEW{UNKNOWN,
                                  {.is_platform_type_supported = is_platform_type_supported,
                                   .attached = attached,
                                   .removed = removed,
                                   .on_wheel = always<V3_FALSE>,
                                   .on_key_down = always<V3_FALSE>,
                                   .on_key_up = always<V3_FALSE>,
                                   .get_size = get_size,
                                   .on_size = on_size,
                                   .on_focus = always<V3_OK>,
                                   .set_frame = set_frame,
                                   .can_resize = always<V3_TRUE>,
                                   .check_size_constraint = check_size_constraint}};

constexpr v3_plugin_view_content_scale_cpp CONTENT_SCALE{
    UNKNOWN, {[](void* self, float factor) {
        return answer(View::on_main_thread(self, "setContentScaleFactor").set_scale(factor));
    }}};

constexpr v3_timer_handler_cpp TIMER{
    UNKNOWN, {[](void* self) { View::on_main_thread(self, "onTimer").run_frame(); }}};

View::View(Instance& instance)
    : Object({{v3_plugin_view_iid, &VIEW},
              {v3_plugin_view_content_scale_iid, &CONTENT_SCALE},
              {v3_timer_handler_iid, &TIMER}}),
      instance_(instance) {
    // Keeps the instance, and with it the editor, there for as long as the view, even if the host
    // lets go of its controller first.
    instance_.ref();
}

} // namespace

v3_plugin_view** create_view(void* controller, const char* name) {
    if (!name || std::string_view(name) != "editor") return nullptr;
    // Creating the view allocates and so may throw, and an exception must not reach the host
    // through this interface.
    return guarded<v3_plugin_view**>(nullptr, [controller] {
        return static_cast<v3_plugin_view**>((new View(Instance::of(controller)))->primary());
    });
}

} // namespace tavrin::vst3

/*
 * Embeds the editor in an X11 window of the host and runs it from a host timer. The create call
 * only checks that this is possible; set_parent opens the editor and registers the timer, each
 * tick of which runs a frame, and destroy undoes both. What ties these together is the frame_timer
 * of the instance, which holds an id only from a successful set_parent until the editor is closed.
 */
#include "clap/gui.h"

#include "clap/instance.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <utility>

namespace tavrin::clap {
namespace {

/// For the call of that name, which the host must make on its main thread.
Editor& editor_of(const clap_plugin* record, const char* call) {
    Instance& self = Instance::of(record);
    self.threads.expect(HostThread::Main, call);
    return self.plugin.editor();
}

const clap_host_timer_support* timers_of(const Instance& self) {
    return self.host_extension<clap_host_timer_support>(CLAP_EXT_TIMER_SUPPORT);
}

window::PixelSize to_size(std::uint32_t width, std::uint32_t height) {
    // Without the limit, a width of 4000000000 would turn negative in the cast to a 32-bit int;
    // with it, the result is 2147483647.
    constexpr std::uint32_t largest = INT_MAX;
    return {static_cast<int>(std::min(width, largest)),
            static_cast<int>(std::min(height, largest))};
}

bool give_size(window::PixelSize size, std::uint32_t* width, std::uint32_t* height) {
    // Both are checked before either is written, so a failed call leaves the host's values alone.
    if (!width || !height) return false;
    *width = size.width;
    *height = size.height;
    return true;
}

/// Until the editor is open there is nothing to resize: the host goes on to ask for the size.
Editor::SizeRequest size_request(const clap_plugin* record) {
    // Captures the record by value, since the editor may call this after the function that made it
    // has returned. The request goes out only if the editor is open and the host has the
    // extension.
    return [record](window::PixelSize size) {
        Instance& self = Instance::of(record);
        const auto* const gui = self.host_extension<clap_host_gui>(CLAP_EXT_GUI);
        return self.plugin.editor().is_open() && gui &&
               gui->request_resize(&self.host, size.width, size.height);
    };
}

bool is_api_supported(const clap_plugin*, const char* api, bool is_floating) {
    return api && std::string_view(api) == CLAP_WINDOW_API_X11 && !is_floating;
}

bool get_preferred_api(const clap_plugin*, const char** api, bool* is_floating) {
    if (!api || !is_floating) return false;
    *api = CLAP_WINDOW_API_X11;
    *is_floating = false;
    return true;
}

bool create(const clap_plugin* record, const char* api, bool is_floating) {
    // Opens nothing yet, as there is no parent window. A host without timers is turned down here,
    // because no frame would ever run.
    return is_api_supported(record, api, is_floating) && timers_of(Instance::of(record));
}

void close_editor(Instance& self) {
    // The exchange empties the id first, so closing twice does not unregister twice. An id exists
    // only if set_parent found the timer extension, hence no null check on it here.
    if (const std::optional<clap_id> timer = std::exchange(self.frame_timer, std::nullopt))
        timers_of(self)->unregister_timer(&self.host, *timer);
    self.plugin.editor().close();
}

// The plugin's own destroy calls this as well, so it may run when the host has already closed the
// editor or never opened it.
void destroy(const clap_plugin* record) {
    Instance& self = Instance::of(record);
    self.threads.expect(HostThread::Main, "destroy");
    close_editor(self);
}

bool set_parent(const clap_plugin* record, const clap_window* parent) {
    Instance& self = Instance::of(record);
    self.threads.expect(HostThread::Main, "set_parent");
    const clap_host_timer_support* const timers = timers_of(self);
    if (!parent || !timers) return false;
    close_editor(self); // a host may move the editor to another window
    // The x11 member of the window can be read because no other API is accepted.
    if (!self.plugin.editor().open(parent->x11)) return false;

    // A failed registration closes the editor again, so it never stays open without frames. The id
    // is stored as an optional and tested as such, because 0 may be a real one.
    if (clap_id timer = 0; timers->register_timer(&self.host, Editor::FRAME_MILLISECONDS, &timer))
        self.frame_timer = timer;
    else
        close_editor(self);
    return self.frame_timer.has_value();
}

// The result tells whether there is an editor to show or hide, so a call before set_parent fails.
bool set_visible(Editor& editor, bool visible) {
    editor.set_visible(visible);
    return editor.is_open();
}

bool set_scale(const clap_plugin* record, double scale) {
    return editor_of(record, "set_scale").set_scale(scale, size_request(record));
}

bool get_size(const clap_plugin* record, std::uint32_t* width, std::uint32_t* height) {
    return give_size(editor_of(record, "get_size").size().pixels(), width, height);
}

// The fields not named are zero, so the host is told of no fixed aspect ratio.
bool get_resize_hints(const clap_plugin*, clap_gui_resize_hints* hints) {
    if (hints) *hints = {.can_resize_horizontally = true, .can_resize_vertically = true};
    return hints != nullptr;
}

bool adjust_size(const clap_plugin* record, std::uint32_t* width, std::uint32_t* height) {
    const EditorSize& size = editor_of(record, "adjust_size").size();
    // The two numbers are both input and output: the host's proposal is read, moved to the nearest
    // size that the editor can take, and written back. The null tests must stay first, as the
    // arguments after them are dereferenced.
    return width && height && give_size(size.nearest(to_size(*width, *height)), width, height);
}

bool set_size(const clap_plugin* record, std::uint32_t width, std::uint32_t height) {
    editor_of(record, "set_size").set_size(to_size(width, height));
    return true;
}

void on_timer(const clap_plugin* record, clap_id timer) {
    Editor& editor = editor_of(record, "on_timer");
    // An empty optional equals no id, not even 0, so a tick that arrives after the editor has
    // closed runs no frame.
    if (timer == Instance::of(record).frame_timer) editor.frame(size_request(record));
}

} // namespace

// The calls for a transient window and a title concern floating windows, which is_api_supported
// refuses, so they do nothing.
const clap_plugin_gui GUI{
    .is_api_supported = is_api_supported,
    .get_preferred_api = get_preferred_api,
    .create = create,
    .destroy = destroy,
    .set_scale = set_scale,
    .get_size = get_size,
    .can_resize = [](const clap_plugin*) { return true; },
    .get_resize_hints = get_resize_hints,
    .adjust_size = adjust_size,
    .set_size = set_size,
    .set_parent = set_parent,
    .set_transient = [](const clap_plugin*, const clap_window*) { return false; },
    .suggest_title = [](const clap_plugin*, const char*) {},
    .show = [](const clap_plugin* record) { return set_visible(editor_of(record, "show"), true); },
    .hide = [](const clap_plugin* record) { return set_visible(editor_of(record, "hide"), false); },
};

const clap_plugin_timer_support TIMER_SUPPORT{.on_timer = on_timer};

} // namespace tavrin::clap

/*
 * Opens, sizes, ticks and closes a CLAP plug-in's editor through its GUI and timer extensions, and
 * answers the requests the plug-in makes of its host. Those callbacks get only the host record,
 * and find their way back to this object through the `ClapPlugin` in `host_data`. `created_` sees
 * to it that `close()` destroys an editor once, and only if one was created.
 */
#include "host/clap_editor.h"

#include "host/clap_plugin.h"

namespace tavrin::host {
namespace {

constexpr clap_id TIMER_ID = 0;

} // namespace

const clap_host_gui ClapEditor::HOST_GUI{
    .request_resize = [](const clap_host* host, std::uint32_t width, std::uint32_t height) {
        return of(host).on_size_request({width, height});
    }};

const clap_host_timer_support ClapEditor::HOST_TIMERS{
    .register_timer =
        [](const clap_host* host, std::uint32_t, clap_id* id) {
            *id = TIMER_ID;
            // `exchange` returns the old value: the first request gets true, a second one while
            // the timer stands gets false.
            return !std::exchange(of(host).has_timer_, true);
        },
    .unregister_timer =
        [](const clap_host* host, clap_id id) {
            return id == TIMER_ID && std::exchange(of(host).has_timer_, false);
        },
};

ClapEditor& ClapEditor::of(const clap_host* host) {
    return static_cast<ClapPlugin*>(host->host_data)->editor();
}

const clap_plugin_gui& ClapEditor::gui() const {
    return plugin_.extension<clap_plugin_gui>(CLAP_EXT_GUI);
}

bool ClapEditor::open(unsigned long parent) {
    const clap_plugin* const record = plugin_.record();
    created_ = gui().create(record, CLAP_WINDOW_API_X11, false);
    // `created_` is already set if the resizing test fails, so `close()` can still destroy that
    // editor.
    require(created_ && gui().can_resize(record), "there is no resizable X11 editor");
    const clap_window window{.api = CLAP_WINDOW_API_X11, .x11 = parent};
    if (gui().set_parent(record, &window) && gui().show(record)) return true;
    close();
    return false;
}

void ClapEditor::close() {
    if (std::exchange(created_, false)) gui().destroy(plugin_.record());
}

void ClapEditor::tick() {
    if (!has_timer_) return;
    plugin_.extension<clap_plugin_timer_support>(CLAP_EXT_TIMER_SUPPORT)
        .on_timer(plugin_.record(), TIMER_ID);
}

Editor::Size ClapEditor::size() {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    require(gui().get_size(plugin_.record(), &width, &height), "the editor has no size");
    return {width, height};
}

bool ClapEditor::set_scale(double factor) {
    return gui().set_scale(plugin_.record(), factor);
}

Editor::Size ClapEditor::resize(Size wanted) {
    std::uint32_t width = wanted.first;
    std::uint32_t height = wanted.second;
    require(gui().adjust_size(plugin_.record(), &width, &height) &&
                gui().set_size(plugin_.record(), width, height),
            "the size was refused");
    // `adjust_size` may have changed both numbers, so this is the size that was set, not the one
    // wanted.
    return {width, height};
}

} // namespace tavrin::host

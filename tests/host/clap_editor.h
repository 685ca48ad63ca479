#pragma once

#include "host/editor.h"

#include <clap/ext/gui.h>
#include <clap/ext/timer-support.h>

namespace tavrin::host {

class ClapPlugin;

/// Like some real hosts it hands out timer id 0, and follows no size request with `set_size`.
class ClapEditor final : public Editor {
public:
    static const clap_host_gui HOST_GUI;
    static const clap_host_timer_support HOST_TIMERS;

    explicit ClapEditor(ClapPlugin& plugin) : plugin_(plugin) {}

    bool open(unsigned long parent) override;
    void close() override;
    bool has_timer() const override { return has_timer_; }
    void tick() override;
    Size size() override;
    bool set_scale(double factor) override;
    Size resize(Size wanted) override;

private:
    static ClapEditor& of(const clap_host* host);
    const clap_plugin_gui& gui() const;

    ClapPlugin& plugin_;
    bool created_ = false;
    bool has_timer_ = false;
};

} // namespace tavrin::host

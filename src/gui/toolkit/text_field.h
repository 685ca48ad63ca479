#pragma once

#include "gui/toolkit/ui.h"

#include <string>

namespace tavrin::gui {

enum class Focus : std::uint8_t {
    OnClick,
    Take, ///< Takes the keyboard, with the text selected, unless another control is in use.
};

struct TextFieldResponse {
    bool focused = false;
    bool submitted = false;      ///< With Enter, which also gives up the keyboard.
    bool double_clicked = false; ///< At the second press.
};

/// One line of editable text. `hint` is shown while it is empty.
TextFieldResponse text_field(const Ui& ui, Id id, Rect rect, std::string& text,
                             Focus focus = Focus::OnClick, std::string_view hint = {});

} // namespace tavrin::gui

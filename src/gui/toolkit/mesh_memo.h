#pragma once

#include "gui/toolkit/geometry.h"
#include "gui/toolkit/theme.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

struct ImDrawList;

namespace tavrin::gui {

/// A value that a drawing depends on. None has gaps between its bytes, so the same bytes are the
/// same value. The same value in other bytes, such as -0 for 0, is only drawn afresh.
template <class T>
concept MemoValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, Point> ||
    std::same_as<T, Rect> || std::same_as<T, Color>;

/// All that a drawing is made from, packed without gaps.
class MemoKey {
public:
    static constexpr std::size_t CAPACITY = 128;

    template <MemoValue T>
    MemoKey& operator<<(T value) {
        add(&value, sizeof value);
        return *this;
    }
    /// A function's address, which tells one drawing from another drawn from the same values.
    MemoKey& operator<<(void (*function)()) {
        add(&function, sizeof function);
        return *this;
    }

    /// False if the values did not fit: such a drawing cannot be kept.
    bool whole() const { return size_ <= CAPACITY; }

    bool operator==(const MemoKey& other) const {
        return size_ == other.size_ && whole() &&
               std::memcmp(bytes_.data(), other.bytes_.data(), size_) == 0;
    }
    std::size_t hash() const;

private:
    void add(const void* value, std::size_t size) {
        if (size_ + size <= CAPACITY) std::memcpy(bytes_.data() + size_, value, size);
        size_ += size;
    }

    std::array<std::byte, CAPACITY> bytes_{};
    std::size_t size_ = 0;
};

/// The triangles of drawings that depend on nothing but their keys, kept from one frame to the
/// next, so that one drawn again costs a copy. A drawing is forgotten once a frame goes without it.
/// For one toolkit context, whose layers all draw with the font atlas: the triangles hold its
/// texture coordinates.
///
/// A frame draws much as the last did, in the same order, so each drawing is looked for from just
/// after the last one found: most are found at once.
class MeshMemo {
public:
    MeshMemo();
    ~MeshMemo();
    MeshMemo(const MeshMemo&) = delete;
    MeshMemo& operator=(const MeshMemo&) = delete;

    /// Adds to the layer what `paint(context)` would. A drawing that cannot be copied, such as one
    /// that starts a draw command of its own, is painted each time.
    void draw(ImDrawList& layer, const MemoKey& key, void (*paint)(const void*),
              const void* context);

    /// Forgets the drawings that were not drawn since the last call.
    void end_frame();

private:
    struct Mesh;
    struct Entry;

    /// Where the last frame had the drawing, if it did and the drawing is not yet taken.
    std::optional<std::size_t> find(const MemoKey& key, std::size_t hash);

    std::vector<Entry> last_; ///< In the order of drawing.
    std::vector<Entry> next_;
    std::size_t next_in_order_ = 0; ///< Of `last_`, after the drawing found last.
};

} // namespace tavrin::gui

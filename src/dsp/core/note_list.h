#pragma once

#include "shared/event.h"

#include <boost/container/static_vector.hpp>

#include <algorithm>

namespace tavrin {

/// Notes in the order they came, with room for every key and no use of the heap.
struct NoteList : boost::container::static_vector<Note, NOTE_COUNT> {
    bool contains(Note note) const { return std::find(begin(), end(), note) != end(); }

    /// Appends the note unless it is there already.
    void add(Note note) {
        if (!contains(note)) push_back(note);
    }

    void remove(Note note) { erase(std::remove(begin(), end(), note), end()); }
};

} // namespace tavrin

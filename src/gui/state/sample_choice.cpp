/*
 * Tracks the installed sample sets and the chosen path, and passes requests to the loader. The
 * path may name a set that is not listed, until ensure_bank falls back to the first.
 */
#include "gui/state/sample_choice.h"

#include "util/data_dir.h"

#include <algorithm>
#include <utility>

namespace tavrin::gui {

SampleChoice::SampleChoice(BankLoader& bank)
    : bank_(bank), sample_sets_(list_sets(samples_dir())) {}

// The pointer leads into the list, so a rescan invalidates it.
const SampleSet* SampleChoice::chosen() const {
    const auto found = std::ranges::find_if(
        sample_sets_, [this](const SampleSet& set) { return set.path == sample_set_; });
    return found == sample_sets_.end() ? nullptr : &*found;
}

const SampleSet* SampleChoice::named(std::string_view name) const {
    const auto found = std::ranges::find(sample_sets_, name, &SampleSet::name);
    return found == sample_sets_.end() ? nullptr : &*found;
}

void SampleChoice::choose(std::optional<Path> path) {
    sample_set_ = std::move(path);
    retry_ = true;
}

void SampleChoice::rescan() {
    sample_sets_ = list_sets(samples_dir());
    retry_ = true;
}

void SampleChoice::ensure_bank() {
    if (sample_sets_.empty()) return;
    if (!chosen()) sample_set_ = sample_sets_.front().path;
    // The flag is spent here: one call makes a full request, and later ones use request_once.
    if (std::exchange(retry_, false))
        bank_.request(*sample_set_);
    else
        bank_.request_once(*sample_set_);
}

} // namespace tavrin::gui

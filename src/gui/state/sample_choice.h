#pragma once

#include "dsp/banks/bank_loader.h"
#include "dsp/banks/sample_sets.h"

#include <optional>

namespace tavrin::gui {

/// The installed sample sets, and which of them the sampler is to play.
class SampleChoice {
public:
    explicit SampleChoice(BankLoader& bank);

    const std::vector<SampleSet>& sets() const { return sample_sets_; }
    const std::optional<Path>& path() const { return sample_set_; }
    LoadStatus status() const { return bank_.status(); }

    // These two give null if no listed set is the one.
    const SampleSet* chosen() const;
    const SampleSet* named(std::string_view name) const;

    // After either of these, a set that failed to load is tried once more.
    void choose(std::optional<Path> path);
    void rescan();

    /// Keeps the chosen set, or else the first, requested from the loader. Cheap to repeat.
    void ensure_bank();

private:
    BankLoader& bank_;
    std::vector<SampleSet> sample_sets_;
    std::optional<Path> sample_set_;
    bool retry_ = false;
};

} // namespace tavrin::gui

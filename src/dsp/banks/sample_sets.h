#pragma once

#include "util/files.h"

#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

/// How many levels of subfolders a piano folder may keep its samples in.
inline constexpr int PIANO_FOLDER_DEPTH = 3;

/// Something on disk that `SampleBank::load` can read.
struct SampleSet {
    std::string name; ///< Valid UTF-8, and not necessarily unique.
    Path path;        ///< An SFZ file or a piano folder.

    bool operator==(const SampleSet&) const = default;
};

/// The sets in the subfolders of `root`, which is usually `samples_dir()`. A subfolder gives its
/// SFZ files; without any, it is itself a set if it holds a WAV file named like a piano sample.
std::vector<SampleSet> list_sets(const Path& root);

/// Appends the files with an extension (no dot, any letter case) in the folder and in `depth`
/// levels of subfolders, sorted by path.
void find_files(const Path& folder, std::string_view extension, int depth,
                std::vector<Path>& found);

} // namespace tavrin

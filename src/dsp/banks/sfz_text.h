#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

/// The syntax of an SFZ file: which opcodes apply to each region. Refers to the text it was given.
class SfzText {
public:
    using Opcodes = std::map<std::string, std::string_view, std::less<>>;

    /// A region's own opcodes, and those it inherits.
    struct Region {
        std::optional<std::string_view> text(std::string_view opcode) const;

        /// Nothing unless the value is a finite number.
        std::optional<float> number(std::string_view opcode) const;

        /// A whole number or a note name such as "c#4".
        std::optional<std::int32_t> sfz_key_value(std::string_view opcode) const;

        /// Region, group, master and global; null where there is none.
        std::array<const Opcodes*, 4> scopes{};
    };

    /// Whatever makes no sense is ignored.
    explicit SfzText(std::string_view text);
    SfzText(const SfzText&) = delete;
    SfzText& operator=(const SfzText&) = delete;

    const std::vector<Region>& regions() const { return regions_; }

    /// What comes before every sample's path.
    std::string_view default_path() const { return default_path_; }

private:
    struct Section {
        std::string header;
        Opcodes opcodes;
    };

    void read_line(std::string_view line);
    void resolve_inheritance();

    std::vector<Section> sections_;
    std::vector<Region> regions_;
    std::string_view default_path_;
};

} // namespace tavrin

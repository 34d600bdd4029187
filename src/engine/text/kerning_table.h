#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace brackwold {

/// The pair adjustments of an OpenType GPOS table, which is where current fonts keep their kerning and which FreeType
/// does not read. Reading past the end of a damaged table gives zeros.
class KerningTable {
public:
    KerningTable() = default;
    explicit KerningTable(std::vector<std::uint8_t> table);

    /// In font units; zero for a pair that is not listed.
    int Find(unsigned left, unsigned right) const;

private:
    using Offset = std::size_t;

    unsigned Word(Offset at) const;
    Offset Follow(Offset base, Offset field) const { return base + Word(base + field); }
    void AddLookup(Offset lookup);
    std::optional<Offset> FindRange(Offset ranges, unsigned glyph) const;
    std::optional<unsigned> CoverageIndex(Offset coverage, unsigned glyph) const;
    unsigned ClassOf(Offset classes, unsigned glyph) const;
    std::optional<int> FindInSubtable(Offset subtable, unsigned left, unsigned right) const;

    std::vector<std::uint8_t> _bytes;
    std::vector<Offset> _subtables;
};

} // namespace brackwold

#include "engine/text/kerning_table.h"

#include <bit>

// The offsets below are those of the OpenType tables named in the comments. Every field is a big-endian 16-bit word.

namespace brackwold {

namespace {

constexpr unsigned PairLookup = 2;
constexpr unsigned ExtensionLookup = 9;
constexpr unsigned PlacementFields = 0b011;
constexpr unsigned AdvanceField = 0b100;
constexpr std::size_t RangeSize = 6;

std::size_t SizeOfFields(unsigned valueFormat) {
    return 2 * static_cast<std::size_t>(std::popcount(valueFormat));
}

} // namespace

KerningTable::KerningTable(std::vector<std::uint8_t> table) : _bytes(std::move(table)) {
    // Header: version (two words), scripts, features, lookups. LookupList: count, offsets.
    const Offset lookups = Follow(0, 8);
    for (unsigned i = 0; i < Word(lookups); ++i)
        AddLookup(Follow(lookups, 2 + 2 * i));
}

int KerningTable::Find(unsigned left, unsigned right) const {
    for (const Offset subtable : _subtables) {
        if (const std::optional<int> adjustment = FindInSubtable(subtable, left, right))
            return *adjustment;
    }
    return 0;
}

unsigned KerningTable::Word(Offset at) const {
    return at + 1 < _bytes.size() ? _bytes[at] << 8 | _bytes[at + 1] : 0;
}

void KerningTable::AddLookup(Offset lookup) {
    // Lookup: type, flags, count, offsets. Extension: format, type, offset (two words).
    for (unsigned i = 0; i < Word(lookup + 4); ++i) {
        const Offset subtable = Follow(lookup, 6 + 2 * i);
        if (Word(lookup) == PairLookup) {
            _subtables.push_back(subtable);
        } else if (Word(lookup) == ExtensionLookup && Word(subtable + 2) == PairLookup) {
            _subtables.push_back(subtable + (Word(subtable + 4) << 16 | Word(subtable + 6)));
        }
    }
}

std::optional<KerningTable::Offset> KerningTable::FindRange(Offset ranges, unsigned glyph) const {
    // Coverage or ClassDef in format 2: format, count, then first glyph, last glyph and value for each range.
    for (unsigned i = 0; i < Word(ranges + 2); ++i) {
        const Offset range = ranges + 4 + RangeSize * i;
        if (glyph >= Word(range) && glyph <= Word(range + 2))
            return range;
    }
    return std::nullopt;
}

std::optional<unsigned> KerningTable::CoverageIndex(Offset coverage, unsigned glyph) const {
    if (Word(coverage) == 2) {
        const std::optional<Offset> range = FindRange(coverage, glyph);
        return range ? std::optional(Word(*range + 4) + glyph - Word(*range)) : std::nullopt;
    }
    // Format, count, glyphs.
    for (unsigned i = 0; i < Word(coverage + 2); ++i) {
        if (Word(coverage + 4 + 2 * Offset{i}) == glyph)
            return i;
    }
    return std::nullopt;
}

unsigned KerningTable::ClassOf(Offset classes, unsigned glyph) const {
    if (Word(classes) == 2) {
        const std::optional<Offset> range = FindRange(classes, glyph);
        return range ? Word(*range + 4) : 0;
    }
    // Format, first glyph, count, classes.
    const unsigned first = Word(classes + 2);
    return glyph >= first && glyph - first < Word(classes + 4) ? Word(classes + 6 + 2 * Offset{glyph - first}) : 0;
}

std::optional<int> KerningTable::FindInSubtable(Offset subtable, unsigned left, unsigned right) const {
    // PairPos: format, coverage, the fields kept for the left glyph, those kept for the right one.
    const std::optional<unsigned> covered = CoverageIndex(Follow(subtable, 2), left);
    const unsigned leftFields = Word(subtable + 4);
    if (!covered || !(leftFields & AdvanceField))
        return std::nullopt;
    const std::size_t valuesSize = SizeOfFields(leftFields) + SizeOfFields(Word(subtable + 6));
    const auto advanceAt = [&](Offset values) {
        return static_cast<std::int16_t>(Word(values + SizeOfFields(leftFields & PlacementFields)));
    };

    if (Word(subtable) == 2) {
        // Left classes, right classes, their two counts, then the matrix of values.
        const std::size_t row = ClassOf(Follow(subtable, 8), left);
        const std::size_t column = ClassOf(Follow(subtable, 10), right);
        return advanceAt(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
    }
    // Count, offsets. PairSet: count, then the right glyph and the values for each pair.
    const Offset pairs = Follow(subtable, 10 + 2 * *covered);
    for (unsigned i = 0; i < Word(pairs); ++i) {
        const Offset pair = pairs + 2 + (2 + valuesSize) * i;
        if (Word(pair) == right)
            return advanceAt(pair + 2);
    }
    return std::nullopt;
}

} // namespace brackwold

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brackwold::Formatter {

/// A number in a shown text that the formatter would not have written so, and what is wrong with it.
struct LooseNumber {
    std::string Number;
    std::string Fault;
};

/// Looks for a number that was drawn without the formatter, in a text as the player sees it (tags stripped). The
/// formatter writes amounts grouped by spaces (4 360, never 4360 or 4,360), short forms with capitals (3.7K), stats
/// of 100 and more without decimals, ratios without spaces (0/50) and times with two units (4d 17h). Digits that
/// belong to a word or a tag (Player42, #1234) and dates or clocks (2026-06-11, 21:59:43) are not amounts.
std::optional<LooseNumber> FindLooseNumber(std::string_view shown);

/// A number with decimals, other than a short form (3.7K): on the field, where damage, coins and counts are whole,
/// "46.0" or "552.4" was drawn without the formatter, even below 100 where a stat may show decimals.
std::optional<LooseNumber> FindFraction(std::string_view shown);

/// A button's label in capitals where its term has none: "REVIVE" beside "Play". Words of three letters or fewer
/// ("OK", "VIP") are left alone, as their terms are written so.
std::optional<std::string> FindShoutedWord(std::string_view label);

} // namespace brackwold::Formatter

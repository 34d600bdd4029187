/*
 * Splits a line into words and then hands the words out, removing each one as it is taken. Flags
 * and options are searched for anywhere in the list, while the positional calls take from its
 * front, so a caller takes its options first; otherwise an option would be read as a positional
 * word. RequireEnd comes last and rejects what is left.
 */
#include "engine/device/command_line.h"

#include <algorithm>

#include <fmt/format.h>

namespace brackwold {

CommandLine::CommandLine(std::string_view line) {
    constexpr std::string_view Spaces = " \t\r";
    for (std::size_t start = line.find_first_not_of(Spaces); start < line.size() && line[start] != '#';) {
        // A quote counts as such at the start of a word. Inside quotes a `#` is ordinary text, and
        // `""` gives an empty word.
        const bool isQuoted = line[start] == '"';
        start += isQuoted;
        const std::size_t end = std::min(line.find_first_of(isQuoted ? "\"" : Spaces, start), line.size());
        if (isQuoted && end == line.size())
            throw UsageError("a quote is not closed");
        _words.emplace_back(line.substr(start, end - start));
        // Starting at end + 1 steps over the closing quote or the space.
        start = line.find_first_not_of(Spaces, end + 1);
    }
}

bool CommandLine::TakeFlag(std::string_view name) {
    // Repeats of the flag go too, so giving it twice is no mistake.
    return std::erase(_words, name) > 0;
}

std::optional<std::string> CommandLine::TakeOption(std::string_view name) {
    const auto option = std::ranges::find(_words, name);
    if (option == _words.end())
        return std::nullopt;
    if (option + 1 == _words.end())
        throw UsageError(fmt::format("{} needs a value", name));
    std::string value = std::move(option[1]);
    // The name and its value go together. A second use of the same option stays behind, for a
    // later call or for RequireEnd to find.
    _words.erase(option, option + 2);
    return value;
}

std::string CommandLine::Take(std::string_view what) {
    if (IsEmpty())
        throw UsageError(fmt::format("{} is missing", what));
    std::string word = std::move(_words.front());
    _words.erase(_words.begin());
    return word;
}

std::string CommandLine::TakeRest(std::string_view what) {
    // Take throws on an empty list, which is what guarantees one word at least.
    std::string rest = Take(what);
    while (!IsEmpty())
        rest += ' ' + Take(what);
    return rest;
}

void CommandLine::RequireEnd() const {
    if (!IsEmpty())
        throw UsageError(fmt::format("'{}' is not understood", _words.front()));
}

} // namespace brackwold

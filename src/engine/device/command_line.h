#pragma once

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brackwold {

/// Arguments that make no sense. The message tells the user what is wrong with them.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Words that are taken out as they are understood: first the options, then the rest in order. Whatever is left in the
/// end is a mistake. Every failure is a UsageError.
class CommandLine {
public:
    CommandLine(int count, char** arguments) : _words(arguments + std::min(count, 1), arguments + count) {}

    /// Splits at spaces. Double quotes keep words together, and a word that starts with `#` begins a comment.
    explicit CommandLine(std::string_view line);

    bool IsEmpty() const { return _words.empty(); }

    bool TakeFlag(std::string_view name);

    /// The word after `name`, as in `--data-dir DIR`.
    std::optional<std::string> TakeOption(std::string_view name);

    template <typename T>
    T TakeOption(std::string_view name, T fallback) {
        const std::optional<std::string> word = TakeOption(name);
        return word ? ToNumber<T>(*word, name) : fallback;
    }

    /// The next word. `what` names it in the message if there is none.
    std::string Take(std::string_view what);
    std::string TakeOr(std::string fallback) { return IsEmpty() ? std::move(fallback) : Take({}); }

    template <typename T>
    T TakeNumber(std::string_view what) {
        return ToNumber<T>(Take(what), what);
    }

    template <typename T>
    T TakeNumberOr(std::string_view what, T fallback) {
        return IsEmpty() ? fallback : TakeNumber<T>(what);
    }

    /// All that is left, joined by spaces: one word at least.
    std::string TakeRest(std::string_view what);

    void RequireEnd() const;

    template <typename T>
    static T ToNumber(std::string_view word, std::string_view what) {
        T number{};
        const char* const end = word.data() + word.size();
        const auto read = std::from_chars(word.data() + word.starts_with('+'), end, number);
        if (read.ec != std::errc() || read.ptr != end)
            throw UsageError(std::string(what) + " must be a number, not '" + std::string(word) + "'");
        return number;
    }

private:
    std::vector<std::string> _words;
};

} // namespace brackwold

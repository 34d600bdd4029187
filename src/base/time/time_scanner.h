#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brackwold {

/// Reads the fields of dates, spans and versions from left to right. A field that is not there marks the whole scan
/// as failed, so a parser reads straight through and asks once at the end.
class TimeScanner {
public:
    explicit TimeScanner(std::string_view text) : _rest(text) {}

    bool Succeeded() const { return !_failed && _rest.empty(); }
    void Require(bool condition) { _failed |= !condition; }

    bool Accept(char character) {
        const bool found = _rest.starts_with(character);
        _rest.remove_prefix(found);
        return found;
    }

    /// Digits whose value is at most `max`.
    int Number(int max) {
        Require(AtDigit());
        std::int64_t value = 0;
        while (AtDigit() && value <= max)
            value = value * 10 + TakeDigit();
        Require(value <= max);
        return _failed ? 0 : static_cast<int>(value);
    }

    int NumberAfter(char separator, int max) {
        Require(Accept(separator));
        return Number(max);
    }

    /// An optional point and fraction of a second, in ticks. Digits finer than a tick are dropped.
    std::int64_t Fraction() {
        if (!Accept('.'))
            return 0;
        Require(AtDigit());
        std::int64_t ticks = 0;
        for (std::int64_t weight = 1'000'000; AtDigit(); weight /= 10)
            ticks += weight * TakeDigit();
        return ticks;
    }

private:
    bool AtDigit() const { return !_rest.empty() && _rest[0] >= '0' && _rest[0] <= '9'; }

    int TakeDigit() {
        const int digit = _rest[0] - '0';
        _rest.remove_prefix(1);
        return digit;
    }

    std::string_view _rest;
    bool _failed = false;
};

template <typename T>
T ParseOrThrow(const std::string& text, const char* kind) {
    if (const auto value = T::TryParse(text))
        return *value;
    throw std::invalid_argument('"' + text + "\" is not " + kind);
}

} // namespace brackwold

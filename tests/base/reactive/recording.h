#pragma once

#include "base/reactive/observable.h"

#include <string>
#include <utility>

#include <fmt/format.h>

namespace brackwold {

/// Writes down what a stream does: each value and a space, "." for a signal, "|" for completion and "!" for an error.
class Recording {
public:
    template <typename T>
    explicit Recording(const Observable<T>& stream)
        : _subscription(stream.Subscribe([this](const T& value) { Write(value); }, [this] { _text += "|"; },
                                         [this](std::exception_ptr) { _text += "!"; })) {}

    /// What has happened since the last call.
    std::string Take() { return std::exchange(_text, {}); }

private:
    void Write(Unit) { _text += "."; }
    void Write(const auto& value) { _text += fmt::format("{} ", value); }

    std::string _text;
    SerialDisposable _subscription;
};

} // namespace brackwold

#pragma once

#include <string>

namespace brackwold {

/// Names a figure by its id in assets/art, as in "goblin". An `Animator` also takes the name of a file of node clips
/// under assets/rigs, as in "motions/pulse". In JSON and XML it is that plain text.
struct FigureRef {
    std::string Name;

    FigureRef() = default;
    FigureRef(const char* name) : Name(name) {}
    FigureRef(std::string name) : Name(std::move(name)) {}

    /// False for "none".
    explicit operator bool() const { return !Name.empty(); }
    bool operator==(const FigureRef&) const = default;

    std::string ToStored() const { return Name; }
    static FigureRef FromStored(const std::string& name) { return name; }
};

using AnimatorRef = FigureRef;

} // namespace brackwold

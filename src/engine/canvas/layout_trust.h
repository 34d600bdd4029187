#pragma once

#include <cstdint>

namespace brackwold {

/// Every widget that is resized or told that its content changed counts here, so a walk that has just brought a tree
/// up to date can tell whether it still is.
std::uint64_t LayoutChanges();

/// While one lives, and nothing has been resized or invalidated since the count it was given, a widget that is itself
/// up to date takes its layout as it stands instead of looking up its parents for stale ones. The painter holds one
/// while widgets draw themselves, as they read their size through `LocalRect` many times in each frame.
class TrustedLayout {
public:
    explicit TrustedLayout(std::uint64_t changes);
    ~TrustedLayout();
    TrustedLayout(const TrustedLayout&) = delete;
    TrustedLayout& operator=(const TrustedLayout&) = delete;

    /// True where `RebuildLayout` has nothing to do.
    static bool Holds();

private:
    std::uint64_t _outer;
};

} // namespace brackwold

#pragma once

#include "engine/input/screen.h"

#include <string_view>

namespace brackwold {

/// The headless screen's size in pixels, and the strips that a notch and a home bar take from the top and bottom of
/// its safe area. Phones and tablets come in shapes other than the reference one, and so can a test's screen.
struct ScreenShape {
    Vec2 Size = ReferenceResolution;
    float TopInset = 0;
    float BottomInset = 0;

    /// Reads "1080x2400" and "100,60". Throws UsageError on anything else, or on strips that leave no safe area.
    static ScreenShape Parse(std::string_view size, std::string_view safeArea = "0,0");

    void ApplyTo(Screen& screen) const;
};

} // namespace brackwold

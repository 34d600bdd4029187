#pragma once

#include <limits>
#include <string>

namespace brackwold {

/// What decides how much room a text takes. Sizes are canvas pixels an em.
struct TextStyle {
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();

    /// A name from assets/fonts/fonts.json.
    std::string Font = "title";
    float Size = 40;
    /// Text that has to shrink below this size to fit is reported as overflowing. No text that a player reads is
    /// smaller than 30 canvas pixels, so that is where shrinking stops.
    float MinSize = 30;
    /// From one baseline to the next, in ems.
    float LineHeight = 1.2f;
    bool Wrap = true;
    /// The most lines that the text may take; 0 sets no bound. A text that does not fit them at the least size ends
    /// its last line with an ellipsis where it is cut.
    int MaxLines = 0;
};

} // namespace brackwold

/*
 * Turns the two texts that describe a screen into checked numbers, and applies them to a `Screen`.
 * Whatever `Parse` returns has a size of at least one pixel each way and some height left between
 * the strips.
 */
#include "playtest/core/screen_shape.h"

#include "engine/device/command_line.h"

#include <fmt/format.h>

namespace brackwold {

namespace {

// Splits at the first separator, so a second one stays in the right half and is left to
// `ToNumber`.
std::pair<float, float> ParsePair(std::string_view text, char separator, std::string_view what) {
    const std::size_t split = text.find(separator);
    if (split == std::string_view::npos)
        throw UsageError(fmt::format("{} must be two numbers joined by '{}', not '{}'", what, separator, text));
    return {CommandLine::ToNumber<float>(text.substr(0, split), what),
            CommandLine::ToNumber<float>(text.substr(split + 1), what)};
}

} // namespace

ScreenShape ScreenShape::Parse(std::string_view size, std::string_view safeArea) {
    const auto [width, height] = ParsePair(size, 'x', "the screen's size");
    const auto [top, bottom] = ParsePair(safeArea, ',', "the safe area's strips");
    if (width < 1 || height < 1)
        throw UsageError(fmt::format("the screen must be at least a pixel each way, not {}", size));
    if (top < 0 || bottom < 0 || top + bottom >= height)
        throw UsageError(fmt::format("the strips {} leave no safe area on a screen {} high", safeArea, height));
    return {.Size = {width, height}, .TopInset = top, .BottomInset = bottom};
}

void ScreenShape::ApplyTo(Screen& screen) const {
    screen.Resize(Size);
    // Y runs upwards: 1080x2400 with strips 100,60 is safe from y 60 to y 2300. Without strips the
    // safe area is cleared, so none stays from an earlier shape.
    if (TopInset == 0 && BottomInset == 0)
        screen.SetSafeArea(std::nullopt);
    else
        screen.SetSafeArea(Rect{{0, BottomInset}, {Size.X, Size.Y - TopInset}});
}

} // namespace brackwold

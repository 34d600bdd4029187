#pragma once

#include "engine/input/screen.h"

namespace brackwold {

/// How a screen's shape compares with the 9:16 that the game is laid out for.
namespace AspectRatioUtility {

inline constexpr float MinimumAspectRatio = ReferenceResolution.X / ReferenceResolution.Y;

inline float AspectRatio(const Screen& screen) {
    return screen.Size().X / screen.Size().Y;
}

inline float HeightIncreaseFactor(const Screen& screen) {
    return MinimumAspectRatio / AspectRatio(screen);
}

inline float WidthIncreaseFactor(const Screen& screen) {
    return AspectRatio(screen) / MinimumAspectRatio;
}

} // namespace AspectRatioUtility

/// The strips, in pixels, that lie between a screen's edges and its safe area.
namespace SafeAreaUtility {

inline float TopSafeAreaHeight(const Screen& screen) {
    return screen.Size().Y - screen.SafeArea().Max.Y;
}

inline float BottomSafeAreaHeight(const Screen& screen) {
    return screen.SafeArea().Min.Y;
}

inline float LeftSafeAreaWidth(const Screen& screen) {
    return screen.SafeArea().Min.X;
}

inline float RightSafeAreaWidth(const Screen& screen) {
    return screen.Size().X - screen.SafeArea().Max.X;
}

inline bool VerticalSafeAreaIsPresent(const Screen& screen) {
    return !Approximately(screen.SafeArea().Height(), screen.Size().Y);
}

} // namespace SafeAreaUtility

} // namespace brackwold

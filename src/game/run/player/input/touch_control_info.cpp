#include "game/run/player/input/touch_control_info.h"

namespace brackwold {

namespace {

constexpr float FullTurn = 360;
constexpr int SectorCount = 8;
constexpr float SectorDegrees = FullTurn / SectorCount;
/// Pulls angles towards the middle of their sector.
constexpr float WarpDegrees = 3.5f;
/// Where `Up` ends, after the warp.
constexpr float FirstBorder = 23;

Direction EightWay(float compass) {
    const float warped = compass + WarpDegrees * std::sin(-SectorCount * compass * DegreesToRadians);
    const int sector = static_cast<int>(std::ceil((warped - FirstBorder) / SectorDegrees)) % SectorCount;
    return static_cast<Direction>(static_cast<int>(Direction::Up) + sector);
}

/// Degrees clockwise from up; up itself is a full turn.
float Compass(Vec2 offset) {
    const float degrees = 90 - offset.Angle();
    return degrees > 0 ? degrees : degrees + FullTurn;
}

} // namespace

TouchControlInfo TouchControlInfo::FromOffset(Vec2 offset) {
    const float compass = Compass(offset);
    return {offset.Normalized(), EightWay(compass), -static_cast<int>(compass)};
}

TouchControlInfo TouchControlInfo::FromAxes(int x, int y) {
    const Vec2 axes{static_cast<float>(x), static_cast<float>(y)};
    if (axes.IsZero())
        return {};
    const Direction direction = EightWay(Compass(axes));
    const int sector = static_cast<int>(direction) - static_cast<int>(Direction::Up);
    return {axes.Normalized(), direction, -sector * static_cast<int>(SectorDegrees)};
}

} // namespace brackwold

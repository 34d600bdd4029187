/*
 * Pins down how an offset or a pair of axes becomes a unit direction, one of eight sectors and a
 * whole angle that counts down clockwise from up.
 */
#include "game/run/player/input/touch_control_info.h"

#include <gtest/gtest.h>

namespace brackwold {

namespace {

TEST(TouchControlInfoTest, TurnsAnOffsetIntoASectorAndAnAngle) {
    // 22.5 and 22.9 both give the angle -22 yet lie in different sectors, so the sector has to
    // come from the unrounded angle.
    const struct {
        float Compass;
        Direction Expected;
    } cases[] = {{22.5f, Direction::Up},         {22.9f, Direction::UpRight}, {90.5f, Direction::Right},
                 {135.5f, Direction::DownRight}, {180.5f, Direction::Down},   {225.5f, Direction::DownLeft},
                 {270.5f, Direction::Left},      {337.5f, Direction::UpLeft}, {338.5f, Direction::Up}};
    for (const auto& [compass, expected] : cases) {
        const TouchControlInfo info = TouchControlInfo::FromOffset(Vec2::Up().Rotated(-compass) * 900);
        EXPECT_EQ(info.EightDirection, expected) << compass;
        EXPECT_EQ(info.Angle, -static_cast<int>(compass));
        EXPECT_NEAR(info.NormalizedDirection.Length(), 1, 1e-5);
    }
    EXPECT_TRUE(TouchControlInfo::FromOffset({}).NormalizedDirection.IsZero());
}

TEST(TouchControlInfoTest, GivesKeysExactAngles) {
    EXPECT_EQ(TouchControlInfo::FromAxes(0, 0), TouchControlInfo{});
    EXPECT_EQ(TouchControlInfo::FromAxes(0, 1), (TouchControlInfo{{0, 1}, Direction::Up, 0}));
    // Up-left is 315 degrees clockwise from up, hence -315 and not 45.
    EXPECT_EQ(TouchControlInfo::FromAxes(-1, 1), (TouchControlInfo{Vec2{-1, 1}.Normalized(), Direction::UpLeft, -315}));
}

} // namespace

} // namespace brackwold
